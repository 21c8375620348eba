/*
 * Converts between absolute times, counted in ticks, and calendar fields in a given zone, and
 * answers calendar and daylight-time questions. Fields are first checked and turned into a wall
 * time, a tick count that ignores the zone; ZoneClock then finds the period whose offset links
 * wall time and absolute time. The daylight field tells apart the two passes of an hour that is
 * shown twice. Conversions that fail return 0 and leave their output untouched.
 */
#include <tarn/bases/Time.h>

#include "Calendar.h"
#include "ZoneClock.h"

#include <bit>
#include <optional>

namespace Tarn {
namespace {

constexpr int FirstYear = 1601;
constexpr int LastYear = 9999;
// The first tick of year 10000, an exclusive bound for wall times.
constexpr std::int64_t EndOfCalendar = StartOfYear(LastYear + 1);

constexpr bool IsWithin(int value, int first, int last)
{
    return value >= first && value <= last;
}

/// The calendar repeats every 400 years, weekdays included, which brings any year into <chrono>'s range.
std::chrono::year_month MonthInCycle(int year, int month)
{
    constexpr int cycleYears = 400;
    return std::chrono::year(year % cycleYears) / month;
}

std::optional<std::int64_t> WallMidnight(const SysTime& date)
{
    // GetDays gives 0 for a bad month, so the day check refuses that too. The year is checked
    // first because the date is later built without the 400-year reduction.
    if (!IsWithin(date.year, FirstYear, LastYear) || !IsWithin(date.day, 1, GetDays(date.year, date.month)))
        return std::nullopt;
    return MidnightOf(std::chrono::year(date.year) / date.month / date.day);
}

std::optional<std::int64_t> WallTime(const SysTime& t)
{
    const auto midnight = WallMidnight(t);
    if (!midnight || !IsWithin(t.hour, 0, 23) || !IsWithin(t.minute, 0, 59) || !IsWithin(t.second, 0, 59) ||
        !IsWithin(t.milliseconds, 0, 999))
        return std::nullopt;
    return *midnight + TimeOfDay(t.hour, t.minute, t.second, t.milliseconds);
}

SysTime FieldsOf(std::int64_t wall)
{
    // The division and remainder need a wall time that is not negative, which TimeToSysTime checks
    // before calling.
    const std::chrono::sys_days day = Epoch + std::chrono::days(wall / TicksPerDay);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(std::chrono::milliseconds(wall % TicksPerDay / TicksPerMillisecond));
    const auto field = [](auto value) { return static_cast<std::int16_t>(value); };
    return {.year = field(static_cast<int>(date.year())),
            .month = field(static_cast<unsigned>(date.month())),
            .dayOfWeek = field(std::chrono::weekday(day).c_encoding()),
            .day = field(static_cast<unsigned>(date.day())),
            .hour = field(clock.hours().count()),
            .minute = field(clock.minutes().count()),
            .second = field(clock.seconds().count()),
            .milliseconds = field(clock.subseconds().count()),
            .daylight = SysTime::Decide};
}

// Picks the offset to subtract from a wall time. The period must be the one AtWall returns for it,
// as the skipped and repeated cases are judged against that period's edges.
std::int64_t OffsetAtWall(const Period& period, std::int64_t wall, int daylightFlag)
{
    if (period.Skipped(wall)) {
        const std::int64_t movedForward = wall + period.offset - period.offsetBefore;
        // A skipped time moves forward by the gap: when 02:00 jumps to 03:00, 02:30 becomes 03:30.
        // If that would cross midnight it moves back instead: with a jump from 23:30 to 00:30,
        // 23:45 becomes 22:45, so the date is kept.
        return movedForward / TicksPerDay == wall / TicksPerDay ? period.offsetBefore : period.offset;
    }
    // AtWall gives the first showing of a repeated time; the Standard flag asks for the second,
    // which runs at the next period's offset.
    return daylightFlag == SysTime::Standard && period.ShownAgain(wall) ? period.offsetAfter : period.offset;
}

/// The part of the clock change at `time` that lies in the day from `midnight`.
ClockChange ChangeWithinDay(std::int64_t time, std::int64_t fromOffset, std::int64_t toOffset,
                            std::int64_t midnight)
{
    const auto minuteOfDay = [&](std::int64_t offset) {
        return static_cast<int>(std::clamp<std::int64_t>(time + offset - midnight, 0, TicksPerDay) /
                                TicksPerMinute);
    };
    // Both readings are clamped to the day. A jump from 02:00 to 03:00 gives 120 and 180, so the
    // result is {120, 60}; the reverse change gives {120, -60}. A jump from midnight to 01:00
    // gives 1440 twice for the day that ends, hence no change, and {0, 60} for the next.
    const int from = minuteOfDay(fromOffset);
    const int to = minuteOfDay(toOffset);
    return from == to ? ClockChange{} : ClockChange{std::min(from, to), to - from};
}

std::optional<int> PatternField(wchar_t letter, const SysTime& sysTime)
{
    switch (letter) {
    case L'y': return sysTime.year;
    case L'M': return sysTime.month;
    case L'd': return sysTime.day;
    case L'H': return sysTime.hour;
    case L'm': return sysTime.minute;
    case L's': return sysTime.second;
    case L'f': return sysTime.milliseconds;
    default: return std::nullopt;
    }
}

}  // namespace

std::int64_t GetCurTime()
{
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    // FILETIME holds the low half first, which matches a little-endian 64-bit integer.
    return std::bit_cast<std::int64_t>(now);
}

void GetCurTime(std::int64_t& time)
{
    time = GetCurTime();
}

void GetCurLocalTime(SysTime& sysTime)
{
    TimeToLocalSysTime(GetCurTime(), sysTime);
}

int TimeToSysTime(std::int64_t time, SysTime& sysTime, const TimeZone& zone)
{
    // The upper bound also protects the lookup: the last period ends at Forever, so a later time
    // would match no period.
    if (time <= 0 || time >= Period::Forever)
        return 0;
    const Period& period = ZoneClock(zone).AtTime(time);
    const std::int64_t wall = time + period.offset;
    if (wall < 0 || wall >= EndOfCalendar)
        return 0;

    sysTime = FieldsOf(wall);
    // In a repeated hour, the pass after the clocks went back is marked Standard and the one
    // before it Daylight, so that SysTimeToTime can return to the same moment. Elsewhere the field
    // stays Decide.
    if (period.ShownBefore(wall))
        sysTime.daylight = SysTime::Standard;
    else if (period.ShownAgain(wall))
        sysTime.daylight = SysTime::Daylight;
    return 1;
}

int SysTimeToTime(const SysTime& sysTime, std::int64_t& time, const TimeZone& zone)
{
    const auto wall = WallTime(sysTime);
    if (!wall)
        return 0;
    const std::int64_t result = *wall - OffsetAtWall(ZoneClock(zone).AtWall(*wall), *wall, sysTime.daylight);
    if (result <= 0)
        return 0;
    time = result;
    return 1;
}

ClockChange GetClockChange(const SysTime& date, const TimeZone& zone)
{
    const auto midnight = WallMidnight(date);
    if (!midnight)
        return {};
    const Period& period = ZoneClock(zone).AtWall(*midnight);
    const ClockChange atBegin = ChangeWithinDay(period.begin, period.offsetBefore, period.offset, *midnight);
    // The change at the period's begin counts when midnight itself was skipped; otherwise the
    // day's first change is the one that ends this period.
    return atBegin.shift != 0 ? atBegin
                              : ChangeWithinDay(period.end, period.offset, period.offsetAfter, *midnight);
}

int IsDstStartDay(const SysTime& date, const TimeZone& zone)
{
    return GetClockChange(date, zone).shift > 0;
}

int IsDstEndDay(const SysTime& date, const TimeZone& zone)
{
    return GetClockChange(date, zone).shift < 0;
}

int IsDstRange(const SysTime& sysTime, const TimeZone& zone)
{
    std::int64_t time = 0;
    // The check goes through absolute time, so a skipped or repeated hour is judged by the moment
    // that SysTimeToTime picks for it.
    return SysTimeToTime(sysTime, time, zone) && ZoneClock(zone).AtTime(time).daylight;
}

int GetDays(int year, int month)
{
    if (!IsWithin(month, 1, 12))
        return 0;
    return static_cast<int>(static_cast<unsigned>((MonthInCycle(year, month) / std::chrono::last).day()));
}

int GetDayOfWeek(int year, int month, int day)
{
    if (!IsWithin(month, 1, 12))
        return 0;
    const std::chrono::weekday first(std::chrono::sys_days(MonthInCycle(year, month) / 1));
    // The day is counted on from the first of the month and wraps by weeks: January 2000 began on
    // a Saturday, 6, so the 3rd gives 1, Monday.
    return static_cast<int>((first + std::chrono::days(std::int64_t{day} - 1)).c_encoding());
}

void GetDateTimeFormat(std::wstring& text, const std::wstring& pattern, const SysTime& sysTime)
{
    std::wstring result;
    for (std::size_t begin = 0; begin < pattern.size();) {
        const wchar_t letter = pattern[begin];
        const std::size_t run = std::min(pattern.find_first_not_of(letter, begin), pattern.size()) - begin;
        if (const auto field = PatternField(letter, sysTime)) {
            const std::wstring digits = std::to_wstring(*field);
            // The run's length is a minimum width: 7 under "fff" gives "007", while 2024 under
            // "yy" still gives "2024".
            result.append(run - std::min(run, digits.size()), L'0').append(digits);
        } else {
            result.append(run, letter);
        }
        begin += run;
    }
    // Assigning at the end lets the caller pass the same string as pattern and text.
    text = std::move(result);
}

}  // namespace Tarn
