/*
 * Lays the cells of a day out in pixels and converts between times and positions. Arrange turns
 * the scale into cell edges, kept as offsets from the start of the day, and marks, kept as client
 * positions; the lookups read these stored results, so it has to run again after the day, the
 * scale or the spacing changes. Time lookups ask the day for a cell, minute and second and add
 * pixels to the cell's edge, and TimeAt goes the opposite way. Dragging builds on TimeAt, with
 * optional snapping to the marks.
 */
#include "video/timeline/DayAxis.h"

namespace Tarn::Mirel::Timeline {
namespace {

constexpr int SubMarkSteps[] = {5, 10, 15, 30};

/// The whole minutes or seconds in a length.
int WholeUnits(double length, double unit)
{
    return std::clamp(ToPixels(length / unit), 0, 59);
}

}  // namespace

// The steps ascend, so the first one wider than the spacing is the finest that fits. At 2 pixels a
// minute and a spacing of 50, 15 minutes take 30 pixels and 30 take 60, so the step is 30.
int DayAxis::SubMarkStep() const
{
    for (const int minutes : SubMarkSteps) {
        if (minutes * scale.PerMinute() > static_cast<double>(subMarkSpacing))
            return minutes;
    }
    return MinutesPerHour;
}

void DayAxis::Arrange(int origin)
{
    m_origin = origin;
    m_subMarkStep = SubMarkStep();
    m_edges.clear();
    m_marks.clear();
    for (int cell = 0; cell < day.CellCount(); ++cell) {
        m_edges.push_back(scale.CellStart(cell));
        for (int minute = 0; minute < MinutesPerHour; minute += m_subMarkStep)
            m_marks.push_back({origin + m_edges.back() + ToPixels(minute * scale.PerMinute()), cell, minute});
    }
    m_edges.push_back(scale.CellStart(day.CellCount()));
}

std::optional<std::wstring> DayAxis::LabelOf(const TimeMark& mark) const
{
    if (mark.cell >= std::ssize(day.Hours()))
        return std::nullopt;
    std::wstring label;
    GetDateTimeFormat(label, m_subMarkStep == MinutesPerHour ? L"HH" : L"HH:mm",
                      {.hour = static_cast<std::int16_t>(day.Hours()[mark.cell]),
                       .minute = static_cast<std::int16_t>(mark.minute)});
    return label;
}

std::optional<std::size_t> DayAxis::NearestMark(int position) const
{
    if (m_marks.empty())
        return std::nullopt;
    const auto distance = [&](const TimeMark& mark) {
        // Widened to 64 bits so that the subtraction cannot overflow for far-off positions.
        return std::abs(std::int64_t{position} - mark.position);
    };
    return std::ranges::min_element(m_marks, {}, distance) - m_marks.begin();
}

// The day may have been listed anew since Arrange and have more cells than there are edges. Such a
// cell is refused, because callers also read the edge after it.
std::optional<DayPlace> DayAxis::ArrangedPlaceOf(std::int64_t time) const
{
    const auto place = day.PlaceOf(time);
    return place && place->cell + 1 < std::ssize(m_edges) ? place : std::nullopt;
}

std::optional<Span> DayAxis::CellOf(std::int64_t time) const
{
    const auto place = ArrangedPlaceOf(time);
    if (!place)
        return std::nullopt;
    return Span{m_edges[place->cell], m_edges[place->cell + 1]};
}

std::optional<int> DayAxis::OffsetOf(std::int64_t time) const
{
    const auto place = ArrangedPlaceOf(time);
    if (!place)
        return std::nullopt;
    // The added 0.5 makes the truncation in ToPixels round to the nearest pixel.
    return m_edges[place->cell] +
           ToPixels(scale.PerMinute() * place->minute + scale.PerSecond() * place->second + 0.5);
}

std::optional<int> DayAxis::PositionOf(std::int64_t time) const
{
    const auto offset = OffsetOf(time);
    return offset ? std::optional(m_origin + *offset) : std::nullopt;
}

std::optional<std::int64_t> DayAxis::TimeAt(int position) const
{
    for (int cell = 0; cell + 1 < std::ssize(m_edges); ++cell) {
        const Span span = Span{m_edges[cell], m_edges[cell + 1]}.Moved(m_origin);
        if (!span.Contains(position))
            continue;
        // At 2 pixels a minute, a distance of 61 gives minute 30, and the pixel left over gives
        // the seconds.
        const int distance = position - span.begin;
        const int minute = WholeUnits(distance, scale.PerMinute());
        return day.TimeAt(
            {cell, minute, WholeUnits(distance - scale.PerMinute() * minute, scale.PerSecond())});
    }
    return std::nullopt;
}

int DayAxis::Snap(int position, int lastPixel) const
{
    // The end of the day counts as one more mark.
    if (m_marks.size() >= 2) {
        // The limit lies half a gap beyond the last mark: with marks at 1320 and 1380 it is 1410,
        // and positions past that snap to the day's end.
        const int last = m_marks.back().position;
        const int lastButOne = m_marks[m_marks.size() - 2].position;
        if (position > (3 * last - lastButOne) / 2)
            return lastPixel;
    }
    const auto nearest = NearestMark(position);
    return nearest ? m_marks[*nearest].position : position;
}

std::int64_t DayAxis::DragTimeAt(int position, bool snapToMarks) const
{
    if (m_edges.empty())
        return 0;
    const int lastPixel = m_origin + m_edges.back() - 1;
    if (snapToMarks)
        position = Snap(position, lastPixel);
    position = std::max(position, m_origin);
    if (position < lastPixel)
        return TimeAt(position).value_or(0);

    // At one pixel a minute TimeAt would give 23:59:00 for the last pixel, so the last second is
    // worked out from the end of the day instead, plus the milliseconds carried by the date.
    const std::int64_t lastSecond = day.Last() + TicksPerMillisecond - TicksPerSecond;
    return lastSecond + day.Date().milliseconds * TicksPerMillisecond;
}

}  // namespace Tarn::Mirel::Timeline
