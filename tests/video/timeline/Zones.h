#pragma once

#include <tarn/bases/Time.h>

#include <algorithm>

namespace Tarn::Testing {

inline constexpr SysTime OrdinaryDay{.year = 2026, .month = 6, .day = 15};
inline constexpr SysTime SpringDay{.year = 2026, .month = 3, .day = 8};
inline constexpr SysTime AutumnDay{.year = 2026, .month = 11, .day = 1};

/// A zone whose clocks go forward on SpringDay and back on AutumnDay, each time when they show that minute of
/// the day.
inline TimeZone ZoneChangingAt(int springMinute, int autumnMinute, int shiftMinutes = 60)
{
    const auto sunday = [](int month, int week, int minute) {
        constexpr int LastMinute = 24 * 60 - 1;
        SYSTEMTIME date{};
        date.wMonth = month;
        date.wDay = week;
        date.wHour = std::min(minute, LastMinute) / 60;
        date.wMinute = std::min(minute, LastMinute) % 60;
        date.wSecond = minute > LastMinute ? 59 : 0;
        return date;
    };
    return TimeZone({.bias = 300,
                     .daylightBias = -shiftMinutes,
                     .standardDate = sunday(11, 1, autumnMinute),
                     .daylightDate = sunday(3, 2, springMinute)});
}

}  // namespace Tarn::Testing
