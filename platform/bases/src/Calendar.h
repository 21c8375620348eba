#pragma once

/// "Wall ticks" count like absolute times, but on a zone's wall clock in place of UTC.

#include <tarn/bases/Time.h>

#include <chrono>

namespace Tarn {

inline constexpr std::chrono::sys_days Epoch = std::chrono::year(1601) / 1 / 1;

constexpr std::int64_t MidnightOf(std::chrono::sys_days date)
{
    return (date - Epoch).count() * TicksPerDay;
}

constexpr std::int64_t StartOfYear(int year)
{
    return MidnightOf(std::chrono::year(year) / 1 / 1);
}

constexpr std::int64_t TimeOfDay(int hour, int minute, int second, int milliseconds)
{
    return hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond +
           milliseconds * TicksPerMillisecond;
}

}  // namespace Tarn
