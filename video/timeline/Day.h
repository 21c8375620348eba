#pragma once

#include <tarn/bases/Time.h>

#include <optional>
#include <vector>

namespace Tarn::Mirel::Timeline {

inline constexpr int HoursPerDay = 24;
inline constexpr int MinutesPerHour = 60;
inline constexpr int SecondsPerMinute = 60;
inline constexpr int SecondsPerHour = MinutesPerHour * SecondsPerMinute;

/// A second of the day, by its hour cell.
struct DayPlace {
    int cell = 0;
    int minute = 0;
    int second = 0;
};

/// A calendar date in a zone, cut into one cell for each hour that the clocks show.
class Day {
public:
    /// Has 24 cells, and lists none of them until ListHours.
    Day(const SysTime& date, TimeZone zone);

    const SysTime& Date() const { return m_date; }
    const TimeZone& Zone() const { return m_zone; }

    /// The start of the first and of the last millisecond.
    std::int64_t First() const { return m_first; }
    std::int64_t Last() const { return m_last; }
    bool IsBefore(std::int64_t time) const { return time >= m_last + TicksPerMillisecond; }
    bool IsAfter(std::int64_t time) const { return time < m_first; }
    bool Contains(std::int64_t time) const { return time != 0 && !IsBefore(time) && !IsAfter(time); }
    /// The same time of day on this date; midnight for 0.
    std::int64_t OnThisDate(std::int64_t time) const;

    void ListHours();
    void ForgetHours() { m_hours.clear(); }
    /// Never 0.
    int CellCount() const { return m_cellCount; }
    /// The wall-clock hour of each cell.
    const std::vector<int>& Hours() const { return m_hours; }
    /// The first or the last cell that shows the hour; -1 for none.
    int CellOf(int hour, bool first) const;

    /// A time of another date is placed by its time of day. Nothing when its hour has no cell.
    std::optional<DayPlace> PlaceOf(std::int64_t time) const;
    /// Nothing for a cell that is not listed.
    std::optional<std::int64_t> TimeAt(const DayPlace& place) const;

private:
    /// Gives the clock this date and converts it; 0 when that fails.
    std::int64_t Resolve(SysTime clock) const;

    SysTime m_date;
    TimeZone m_zone;
    std::int64_t m_first;
    std::int64_t m_last;
    int m_cellCount = HoursPerDay;
    std::vector<int> m_hours;
    /// Every cell lasts exactly an hour, which holds unless the clocks change by a fraction of one.
    bool m_even = false;
};

/// All zero for the time 0, and for one that the calendar does not reach.
SysTime WallClock(std::int64_t time, const TimeZone& zone);

}  // namespace Tarn::Mirel::Timeline
