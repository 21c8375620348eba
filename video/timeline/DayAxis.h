#pragma once

#include "video/timeline/AxisScale.h"
#include "video/timeline/Day.h"
#include "video/timeline/Orientation.h"

#include <string>

namespace Tarn::Mirel::Timeline {

struct TimeMark {
    int position = 0;  ///< In client coordinates.
    int cell = 0;
    int minute = 0;

    bool IsSubMark() const { return minute != 0; }
};

/// The day laid out along one line: its cells, its marks, and the conversions between times and positions.
/// An offset counts from the start of the day; a position is a client coordinate.
class DayAxis {
public:
    explicit DayAxis(Day shown) : day(std::move(shown)) {}

    Day day;
    AxisScale scale;
    std::uint64_t subMarkSpacing = 50;

    double DayLength() const { return scale.PerHour() * day.CellCount(); }
    /// The time strip and the body run on past the end of the day.
    double StripLength() const { return DayLength() * scale.stepFactor; }

    /// Works the cells and marks out for the present scale, with the day starting at that position.
    void Arrange(int origin);
    void ForgetCells() { m_edges.clear(); }
    void ForgetMarks() { m_marks.clear(); }
    int Origin() const { return m_origin; }

    const std::vector<TimeMark>& Marks() const { return m_marks; }
    /// Nothing when the day does not list the mark's cell.
    std::optional<std::wstring> LabelOf(const TimeMark& mark) const;
    /// The earlier of two that are equally near.
    std::optional<std::size_t> NearestMark(int position) const;

    /// The offsets of the cell that holds a time.
    std::optional<Span> CellOf(std::int64_t time) const;
    std::optional<int> OffsetOf(std::int64_t time) const;
    std::optional<int> PositionOf(std::int64_t time) const;
    std::optional<std::int64_t> TimeAt(int position) const;
    /// The time that a drag to this position means: held to the day, whose last pixel is its last second.
    /// 0 without cells.
    std::int64_t DragTimeAt(int position, bool snapToMarks) const;

private:
    int SubMarkStep() const;
    std::optional<DayPlace> ArrangedPlaceOf(std::int64_t time) const;
    int Snap(int position, int lastPixel) const;

    int m_origin = 0;
    std::vector<int> m_edges;  ///< The offset of each cell, then that of the day's end.
    std::vector<TimeMark> m_marks;
    int m_subMarkStep = MinutesPerHour;
};

}  // namespace Tarn::Mirel::Timeline
