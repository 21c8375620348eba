/*
 * Expands a zone's rules into the ordered list of periods that ZoneClock searches. For each year
 * in a fixed range, the rule in force is turned into wall-time transitions, and PeriodBuilder
 * joins these into periods without gaps. The rules and periods are then kept in a shared constant
 * block, so copies of a zone need not build them again. A zone without such a block acts as UTC.
 */
#include <tarn/bases/Time.h>

#include "Calendar.h"
#include "ZoneClock.h"

#include <iterator>
#include <optional>
#include <utility>

namespace Tarn {
namespace {

// Outside these years the first and the last period simply run on.
constexpr int FirstRuleYear = 1900;
constexpr int LastRuleYear = 3000;
constexpr unsigned LastWeek = 5;

/// From this wall time on, the clocks run at another offset.
struct Transition {
    std::int64_t wall = 0;
    std::int64_t offset = 0;
};

std::int64_t OffsetOf(std::int64_t bias, std::int64_t seasonBias)
{
    // A bias is the minutes from local time to UTC, hence the sign: -60 becomes one hour ahead.
    // The clamp to one day keeps odd registry values from overflowing later sums.
    return std::clamp(-(bias + seasonBias) * TicksPerMinute, -TicksPerDay, TicksPerDay);
}

std::chrono::sys_days DayOf(const SYSTEMTIME& date, std::chrono::year_month month)
{
    // With a year, wDay is a day of the month. Without one, it counts weekdays: month 3,
    // wDayOfWeek 0 and wDay 2 mean the second Sunday in March, and 5 means the last.
    if (date.wYear != 0)
        return month / date.wDay;
    const std::chrono::weekday weekday(date.wDayOfWeek % 7);
    if (date.wDay >= LastWeek)
        return month / weekday[std::chrono::last];
    return month / weekday[date.wDay];
}

/// The wall time that a rule's date means in that year, if any.
std::optional<std::int64_t> WallTimeOf(const SYSTEMTIME& date, int year)
{
    // A month of 0 is how a rule says that it has no change; GetDays returns 0 for it.
    if (GetDays(year, date.wMonth) == 0 || date.wDay == 0 || (date.wYear != 0 && date.wYear != year))
        return std::nullopt;

    // Windows spells the midnight at the end of a day as 23:59:59.999.
    std::int64_t timeOfDay = TimeOfDay(date.wHour, date.wMinute, date.wSecond, date.wMilliseconds);
    if (timeOfDay >= TicksPerDay - TicksPerSecond)
        timeOfDay = TicksPerDay;
    return MidnightOf(DayOf(date, std::chrono::year(year) / date.wMonth)) + timeOfDay;
}

class PeriodBuilder {
public:
    // Years must be added in ascending order, since each transition closes the period before it.
    void AddYear(int year, const TimeZoneRule& rule)
    {
        const std::int64_t newYear = StartOfYear(year);
        const std::int64_t standardOffset = OffsetOf(rule.bias, rule.standardBias);
        const auto standardWall = WallTimeOf(rule.standardDate, year);
        const auto daylightWall = WallTimeOf(rule.daylightDate, year);
        // Without two distinct changes the whole year runs at the standard offset.
        if (!standardWall || !daylightWall || standardWall == daylightWall) {
            Add({newYear, standardOffset}, false);
            return;
        }

        Transition first{*daylightWall, OffsetOf(rule.bias, rule.daylightBias)};
        Transition second{*standardWall, standardOffset};
        // South of the equator daylight time usually ends before it starts within a year, so the
        // two are put in order of time.
        if (second.wall < first.wall)
            std::swap(first, second);

        // A few rules have a "daylight" time that is behind; the season that is ahead counts as daylight
        // time.
        const std::int64_t behind = std::min(first.offset, second.offset);

        // A transition on the year's very edge moves no clock: it is how Windows says that a year opens in
        // another season than it closes.
        if (first.wall > newYear)
            Add({newYear, second.offset}, second.offset > behind);
        Add(first, first.offset > behind);
        // A change at the next New Year or later is left out, because the next year adds its own
        // opening season.
        if (second.wall < StartOfYear(year + 1))
            Add(second, second.offset > behind);
    }

    std::vector<Period> Take() { return std::move(m_periods); }

private:
    void Add(const Transition& transition, bool daylight)
    {
        const std::int64_t offset = transition.offset;
        Period next{.offset = offset, .offsetBefore = offset, .offsetAfter = offset, .daylight = daylight};
        if (!m_periods.empty()) {
            Period& last = m_periods.back();
            // A transition that changes nothing adds no period, so a zone without daylight time
            // ends up with a single one.
            if (last.offset == offset && last.daylight == daylight)
                return;
            // The wall time is read on the clocks in use before the change: 02:00 at one hour
            // ahead is 01:00 UTC. The maximum keeps a period from ending before it begins, which
            // the search relies on.
            last.end = std::max(last.begin, transition.wall - last.offset);
            last.offsetAfter = offset;
            next.begin = last.end;
            next.offsetBefore = last.offset;
        }
        // The first period keeps its begin at -Forever and the newest its end at Forever, so the
        // list covers every time.
        m_periods.push_back(next);
    }

    std::vector<Period> m_periods;
};

const TimeZoneRule& RuleOfYear(const TimeZoneRule& rule, const TimeZone::YearRules& yearRules, int year)
{
    if (yearRules.empty())
        return rule;
    const auto later = yearRules.upper_bound(year);
    // The latest entry not after the year applies, or the earliest one if there is none. With
    // entries for 2007 and 2010, 2008 uses 2007, 2020 uses 2010 and 2000 uses 2007.
    return (later == yearRules.begin() ? later : std::prev(later))->second;
}

}  // namespace

TimeZone::TimeZone(const TimeZoneRule& rule, YearRules yearRules)
{
    PeriodBuilder periods;
    for (int year = FirstRuleYear; year <= LastRuleYear; ++year)
        periods.AddYear(year, RuleOfYear(rule, yearRules, year));
    m_data = std::make_shared<const Data>(Data{rule, std::move(yearRules), periods.Take()});
}

const TimeZoneRule& TimeZone::GetRule() const
{
    return GetData().rule;
}

const TimeZone::YearRules& TimeZone::GetYearRules() const
{
    return GetData().yearRules;
}

const TimeZoneRule& TimeZone::GetRule(int year) const
{
    return RuleOfYear(GetRule(), GetYearRules(), year);
}

const TimeZone::Data& TimeZone::GetData() const
{
    if (m_data)
        return *m_data;
    // One period without bounds is needed even here, as ZoneClock expects to find a match.
    static const Data utc{{}, {}, {Period{}}};
    return utc;
}

}  // namespace Tarn
