#pragma once

#include <tarn/bases/Time.h>

#include <algorithm>
#include <vector>

namespace Tarn {

/// A stretch of absolute time in which a zone's clocks run evenly. Offsets are wall time minus UTC, in ticks.
struct Period {
    /// Beyond every time that converts, with room left to add an offset.
    static constexpr std::int64_t Forever = std::int64_t{1} << 62;

    std::int64_t begin = -Forever;
    std::int64_t end = Forever;
    std::int64_t offset = 0;
    std::int64_t offsetBefore = 0;
    std::int64_t offsetAfter = 0;
    bool daylight = false;

    /// The clocks jumped over this wall time as the period began.
    bool Skipped(std::int64_t wall) const { return wall < begin + offset; }
    /// The period before showed this wall time too.
    bool ShownBefore(std::int64_t wall) const { return wall < begin + offsetBefore; }
    /// The next period shows this wall time again.
    bool ShownAgain(std::int64_t wall) const { return wall >= end + offsetAfter; }
};

struct TimeZone::Data {
    TimeZoneRule rule;
    YearRules yearRules;
    std::vector<Period> periods;  ///< In order and without gaps, from -Forever to Forever.
};

/// Finds the periods of a zone, which must outlive it.
class ZoneClock {
public:
    explicit ZoneClock(const TimeZone& zone) : m_periods(zone.GetData().periods) {}

    const Period& AtTime(std::int64_t time) const
    {
        return *std::ranges::partition_point(m_periods, [time](const Period& p) { return p.end <= time; });
    }

    /// The first period that shows the wall time; for a skipped one, the period after the gap.
    const Period& AtWall(std::int64_t wall) const
    {
        return *std::ranges::partition_point(m_periods,
                                             [wall](const Period& p) { return p.end + p.offset <= wall; });
    }

private:
    const std::vector<Period>& m_periods;
};

}  // namespace Tarn
