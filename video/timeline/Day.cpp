/*
 * Cuts a calendar date in a zone into hour cells and converts times to cells and back, also on
 * dates when the clocks change. The constructor fixes the ends of the day; ListHours then fills
 * the table of hours that CellOf, PlaceOf and TimeAt search, so before it they find nothing. Where
 * the cells last an hour each, the conversions are plain arithmetic; otherwise, and for times of
 * other dates, they go through the calendar.
 */
#include "video/timeline/Day.h"

#include <algorithm>
#include <utility>

namespace Tarn::Mirel::Timeline {
namespace {

// If the first or last hour of a date occurs twice, Daylight picks the earlier pass for midnight
// and Standard the later one for the end, so the day spans both.
constexpr SysTime Midnight{.daylight = SysTime::Daylight};
constexpr SysTime LastMillisecond{
    .hour = 23, .minute = 59, .second = 59, .milliseconds = 999, .daylight = SysTime::Standard};

}  // namespace

SysTime WallClock(std::int64_t time, const TimeZone& zone)
{
    SysTime clock;
    TimeToSysTime(time, clock, zone);
    return clock;
}

// Resolve reads m_date and m_zone, so both must stay declared ahead of m_first and m_last.
Day::Day(const SysTime& date, TimeZone zone)
    : m_date(date), m_zone(std::move(zone)), m_first(Resolve(Midnight)), m_last(Resolve(LastMillisecond))
{}

std::int64_t Day::Resolve(SysTime clock) const
{
    clock.year = m_date.year;
    clock.month = m_date.month;
    clock.day = m_date.day;
    std::int64_t time = 0;
    SysTimeToTime(clock, time, m_zone);
    return time;
}

std::int64_t Day::OnThisDate(std::int64_t time) const
{
    return Resolve(WallClock(time, m_zone));
}

void Day::ListHours()
{
    const ClockChange change = GetClockChange(m_date, m_zone);
    // With firstMinute 120, a shift of 60 gives 23 cells showing 0, 1, 3 and on; a shift of -60
    // moves this limit to 180 and gives 25 cells showing 0, 1, 2, 2, 3 and on.
    const int minutesBeforeChange = change.firstMinute - std::min(change.shift, 0);
    // A zone that moves across the date line skips a whole date, which is shown as an ordinary one.
    const int wholeHours = change.shift / MinutesPerHour;
    const int shift = wholeHours < HoursPerDay ? wholeHours : 0;

    m_cellCount = HoursPerDay - shift;
    m_hours.clear();
    for (int cell = 0; cell < m_cellCount; ++cell)
        m_hours.push_back(cell * MinutesPerHour < minutesBeforeChange ? cell : cell + shift);
    // A shift of 30 minutes still gives 24 cells, but the day lasts 23.5 hours, so the arithmetic
    // shortcuts stay off.
    m_even = m_last + TicksPerMillisecond - m_first == m_cellCount * TicksPerHour;
}

int Day::CellOf(int hour, bool first) const
{
    int found = -1;
    for (int cell = 0; cell < std::ssize(m_hours); ++cell) {
        if (m_hours[cell] == hour && (found < 0 || !first))
            found = cell;
    }
    return found;
}

std::optional<DayPlace> Day::PlaceOf(std::int64_t time) const
{
    if (m_hours.empty())
        return std::nullopt;

    // Both ends of every recording come this way, so it keeps clear of the calendar.
    if (m_even && Contains(time)) {
        const auto seconds = static_cast<int>((time - m_first) / TicksPerSecond);
        return DayPlace{seconds / SecondsPerHour, seconds % SecondsPerHour / SecondsPerMinute,
                        seconds % SecondsPerMinute};
    }

    const SysTime clock = WallClock(time, m_zone);
    const int cell = CellOf(clock.hour, clock.daylight != SysTime::Standard);
    if (cell < 0)
        return std::nullopt;
    return DayPlace{cell, clock.minute, clock.second};
}

std::optional<std::int64_t> Day::TimeAt(const DayPlace& place) const
{
    if (place.cell < 0 || place.cell >= std::ssize(m_hours))
        return std::nullopt;
    if (m_even)
        return m_first + place.cell * TicksPerHour + place.minute * TicksPerMinute +
               place.second * TicksPerSecond;

    const int hour = m_hours[place.cell];
    // The first cell of a repeated hour means daylight time and the second standard time, matching
    // the choice in PlaceOf.
    return Resolve({.hour = static_cast<std::int16_t>(hour),
                    .minute = static_cast<std::int16_t>(place.minute),
                    .second = static_cast<std::int16_t>(place.second),
                    .daylight = place.cell == CellOf(hour, true) ? SysTime::Daylight : SysTime::Standard});
}

}  // namespace Tarn::Mirel::Timeline
