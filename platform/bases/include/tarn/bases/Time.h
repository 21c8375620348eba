#pragma once

/// Absolute times are FILETIME ticks: 100 ns since the start of 1601, UTC. 0 means "none" and is never
/// converted. The years 1601 to 9999 convert both ways; a zone's clock changes apply from 1900 to 3000.
/// A conversion that is refused gives 0 and leaves its output as it was. Any thread may call these functions,
/// and those that take a zone neither allocate nor ask the system.

#include <tarn/bases/Export.h>

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace Tarn {

inline constexpr std::int64_t TicksPerMillisecond = 10'000;
inline constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
inline constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
inline constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
inline constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

/// A date and a time as a wall clock shows them. A new one is all zero.
struct SysTime {
    /// Values of `daylight`. Any other value counts as Decide.
    enum : std::int16_t {
        Decide = -1,   ///< The first occurrence.
        Daylight = 1,  ///< The first occurrence.
        Standard = 2,  ///< The second occurrence.
    };

    std::int16_t year = 0;
    std::int16_t month = 0;
    std::int16_t dayOfWeek = 0;  ///< 0 is Sunday. Conversions write it, but never read it.
    std::int16_t day = 0;
    std::int16_t hour = 0;
    std::int16_t minute = 0;
    std::int16_t second = 0;
    std::int16_t milliseconds = 0;
    std::int16_t daylight = 0;  ///< Picks one occurrence of a repeated hour; means nothing at other times.

    friend bool operator==(const SysTime&, const SysTime&) = default;

    /// Field by field, without the day of the week.
    friend bool operator<(const SysTime& left, const SysTime& right)
    {
        const auto key = [](const SysTime& t) {
            return std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second, t.milliseconds, t.daylight);
        };
        return key(left) < key(right);
    }
};

/// A zone's rule in Windows' own terms (see TIME_ZONE_INFORMATION): biases are minutes, and UTC is local time
/// plus bias. A date without a year means the wDay-th wDayOfWeek of its month, 5 being the last. A month of 0
/// means that there is no daylight time.
struct TimeZoneRule {
    int bias = 0;
    int standardBias = 0;
    int daylightBias = 0;
    SYSTEMTIME standardDate{};  ///< When daylight time ends, read on the daylight clock.
    SYSTEMTIME daylightDate{};  ///< When daylight time starts, read on the standard clock.
};

/// A time zone. A new one is UTC. Building one works out all its clock changes; a copy costs next to nothing.
class TARN_BASES_API TimeZone {
public:
    using YearRules = std::map<int, TimeZoneRule>;

    TimeZone() = default;

    /// `rule` holds in every year unless there are `yearRules`. Each of those holds from its year until the
    /// next entry, and the first also for the years before it.
    explicit TimeZone(const TimeZoneRule& rule, YearRules yearRules = {});

    const TimeZoneRule& GetRule() const;
    const YearRules& GetYearRules() const;

    /// The rule that holds in that year.
    const TimeZoneRule& GetRule(int year) const;

private:
    friend class ZoneClock;
    struct Data;

    const Data& GetData() const;

    std::shared_ptr<const Data> m_data;
};

/// The stretch of one date's wall-clock time that a clock change skips or repeats.
struct ClockChange {
    int firstMinute = 0;  ///< Where the stretch begins, counted from midnight.
    int shift = 0;  ///< Its length in minutes: positive when skipped, negative when repeated, 0 for none.
};

/// The zone that the system is set to.
TARN_BASES_API void GetTimeZone(TimeZone& zone);

/// The zone of a Windows key name such as "Eastern Standard Time"; 0 for an unknown name.
TARN_BASES_API int GetTimeZone(const std::wstring& keyName, TimeZone& zone);

TARN_BASES_API std::int64_t GetCurTime();
TARN_BASES_API void GetCurTime(std::int64_t& time);
TARN_BASES_API void GetCurLocalTime(SysTime& sysTime);

/// Sets all nine fields. The flag is Daylight or Standard in a repeated hour, and Decide at other times.
TARN_BASES_API int TimeToSysTime(std::int64_t time, SysTime& sysTime, const TimeZone& zone);

/// TimeToSysTime in the system's zone. A change of that setting is noticed within a second.
TARN_BASES_API int TimeToLocalSysTime(std::int64_t time, SysTime& sysTime);

/// Refuses an impossible date or time of day. A time that a clock change skips is moved forward by the length
/// of the gap, or back where that would leave its date.
TARN_BASES_API int SysTimeToTime(const SysTime& sysTime, std::int64_t& time, const TimeZone& zone);

/// Reads only the year, month and day. Clocks that go back at midnight repeat the end of the day before, and
/// clocks that go forward at midnight skip the start of the day after.
TARN_BASES_API ClockChange GetClockChange(const SysTime& date, const TimeZone& zone);

/// Nonzero for the date on which GetClockChange finds time skipped, and time repeated.
TARN_BASES_API int IsDstStartDay(const SysTime& date, const TimeZone& zone);
TARN_BASES_API int IsDstEndDay(const SysTime& date, const TimeZone& zone);

/// Nonzero when the instant that SysTimeToTime gives lies in daylight time.
TARN_BASES_API int IsDstRange(const SysTime& sysTime, const TimeZone& zone);

/// The days of the month; 0 for a month outside 1 to 12.
TARN_BASES_API int GetDays(int year, int month);

/// 0 (Sunday) to 6. A day past the end of its month counts on into the next; a month outside 1 to 12 gives 0.
TARN_BASES_API int GetDayOfWeek(int year, int month, int day);

/// A run of y, M, d, H, m, s or f in the pattern stands for the year, month, day, hour, minute, second or
/// milliseconds, padded with zeros to the length of the run. Other characters are copied.
TARN_BASES_API void GetDateTimeFormat(std::wstring& text, const std::wstring& pattern,
                                      const SysTime& sysTime);

}  // namespace Tarn
