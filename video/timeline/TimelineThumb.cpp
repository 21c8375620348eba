// The thumb and the range, as the host sets them and as they are drawn.

#include "video/timeline/ThumbLabels.h"
#include "video/timeline/TimelineState.h"

namespace Tarn::Mirel {
namespace {

using namespace Timeline;
using Slots = TimelineSkinSlots;

/// How far from the edge of the body a time comes to lie that is scrolled into view.
constexpr int ScrollMargin = 20;
constexpr int RangeAlpha = 102;

struct RangeEdge {
    int position;
    std::int64_t time;
};

struct RangeEdges {
    RangeEdge start;
    RangeEdge end;

    RangeEdges InScreenOrder() const
    {
        return start.position <= end.position ? *this : RangeEdges{end, start};
    }
    Span Covered() const { return {start.position, end.position + 1}; }
};

std::optional<RangeEdges> Locate(const DayAxis& axis, std::int64_t start, std::int64_t end)
{
    const auto startPosition = axis.PositionOf(start);
    const auto endPosition = axis.PositionOf(end);
    if (!startPosition || !endPosition)
        return std::nullopt;
    return RangeEdges{{*startPosition, start}, {*endPosition, end}};
}

/// Nothing for a range that is too short to be seen.
std::optional<RangeEdges> LocateShown(const DayAxis& axis, std::int64_t start, std::int64_t end)
{
    const auto edges = Locate(axis, start, end);
    if (!edges || edges->start.position == edges->end.position)
        return std::nullopt;
    return edges->InScreenOrder();
}

}  // namespace

std::uint64_t TimelineCtrl::GetThumbBarWidth() const
{
    return m_state->thumbThickness.width;
}

void TimelineCtrl::SetThumbBarWidth(std::uint64_t width)
{
    m_state->thumbThickness.width = width - width % 2;
}

std::uint64_t TimelineCtrl::GetThumbBarHeight() const
{
    return m_state->thumbThickness.height;
}

int TimelineCtrl::GetThumbBar(std::int64_t& time) const
{
    if (!HasStyle(TimelineStyleThumbBar))
        return 0;
    time = m_state->axis.day.OnThisDate(m_state->thumb);
    return 1;
}

int TimelineCtrl::SetThumbBar(const std::int64_t& time, int scroll)
{
    if (!HasStyle(TimelineStyleThumbBar))
        return 0;

    CRect before(0, 0, 0, 0);
    CRect after(0, 0, 0, 0);
    GetThumbBarRect(before);
    m_state->thumb = time;
    GetThumbBarRect(after);
    if (m_state->drag == Drag::Thumb && HasStyle(TimelineStyleThumbLabels)) {
        Redraw();
    } else if (before != after) {
        InvalidateRect(before);
        InvalidateRect(after);
    }

    if (scroll)
        ScrollTimeTo(time, ScrollMargin);
    return 1;
}

int TimelineCtrl::GetThumbRange(std::int64_t& start, std::int64_t& end) const
{
    if (!HasStyle(TimelineStyleThumbRange))
        return 0;
    start = m_state->axis.day.OnThisDate(std::min(m_state->rangeStart, m_state->rangeEnd));
    end = m_state->axis.day.OnThisDate(std::max(m_state->rangeStart, m_state->rangeEnd));
    return 1;
}

int TimelineCtrl::SetThumbRange(const std::int64_t& start, const std::int64_t& end, int scroll,
                                int scrollToStart)
{
    if (!HasStyle(TimelineStyleThumbRange))
        return 0;

    const CRect before = PaintedRangeRect();
    const std::pair<std::int64_t, std::int64_t> ordered = std::minmax(start, end);
    const bool newLabels =
        HasStyle(TimelineStyleThumbLabels) && ordered != std::pair(m_state->rangeStart, m_state->rangeEnd);
    std::tie(m_state->rangeStart, m_state->rangeEnd) = ordered;
    if (const CRect after = PaintedRangeRect(); before != after || newLabels) {
        InvalidateRect(before);
        InvalidateRect(after);
    }

    if (scroll && scrollToStart)
        ScrollTimeTo(ordered.first, ScrollMargin);
    else if (scroll)
        ScrollTimeTo(ordered.second, m_state->Orientation().Along(ClientBody()).Length() - ScrollMargin);
    return 1;
}

void TimelineCtrl::GetThumbBarRect(RECT& rect) const
{
    const auto position = m_state->axis.PositionOf(m_state->thumb);
    if (!position)
        return;
    const Orientation orientation = m_state->Orientation();
    const int thickness = ToPixels(orientation.Along(m_state->thumbThickness));
    const Span along{*position - thickness / 2, *position + thickness / 2 + 1};
    rect = thickness == 0 ? CRect(0, 0, 0, 0) : orientation.WithAlong(ClientBody(), along);
}

void TimelineCtrl::GetThumbRangeRect(RECT& rect) const
{
    if (const auto edges = Locate(m_state->axis, m_state->rangeStart, m_state->rangeEnd))
        rect = m_state->Orientation().WithAlong(ClientBody(), edges->Covered());
}

void TimelineCtrl::GetThumbRangeRectWithText(RECT& rect)
{
    if (!Locate(m_state->axis, m_state->rangeStart, m_state->rangeEnd))
        return;
    CRect range;
    GetThumbRangeRect(range);
    range.NormalizeRect();
    rect = WithRangeLabels(range, nullptr);
}

/// The range as it is drawn; empty when it is not.
CRect TimelineCtrl::RangeRect() const
{
    const auto edges = LocateShown(m_state->axis, m_state->rangeStart, m_state->rangeEnd);
    return edges ? m_state->Orientation().WithAlong(ClientBody(), edges->Covered()) : CRect(0, 0, 0, 0);
}

/// Every pixel that the range and its labels change.
CRect TimelineCtrl::PaintedRangeRect()
{
    const CRect range = RangeRect();
    if (range.IsRectEmpty() || !HasStyle(TimelineStyleThumbLabels))
        return range;
    return WithRangeLabels(range, GetFont(TimelineFontSlots::Text));
}

CRect TimelineCtrl::WithRangeLabels(const CRect& range, CFont* font)
{
    CClientDC dc(this);
    const SelectScope selected(dc, font);
    const auto edges = LocateShown(m_state->axis, m_state->rangeStart, m_state->rangeEnd);
    CRect startLabel;
    CRect endLabel;
    DrawThumbTextStart().CalcRect(
        &dc, LabelInfo(edges ? edges->start.time : m_state->rangeStart, range, Black), startLabel);
    DrawThumbTextLast().CalcRect(&dc, LabelInfo(edges ? edges->end.time : m_state->rangeEnd, range, Black),
                                 endLabel);
    return range | startLabel | endLabel;
}

TimelineCtrl::ThumbTextInfo TimelineCtrl::LabelInfo(std::int64_t time, const CRect& edge,
                                                    COLORREF color) const
{
    return {m_state->vertical, DT_LEFT | DT_TOP, color, time, edge, ClientBody(), m_state->axis.day.Zone()};
}

void TimelineCtrl::OnDrawThumb(CDC* dc, SkinResource* skin, CRect, CRect, CRect)
{
    if (!dc || !skin || ClientBody().IsRectEmpty())
        return;
    const SelectScope font(*dc, GetFont(TimelineFontSlots::Text));
    if (HasStyle(TimelineStyleThumbRange))
        PaintRange(*dc, skin);
    if (!HasStyle(TimelineStyleThumbBar))
        return;

    CRect thumb(0, 0, 0, 0);
    GetThumbBarRect(thumb);
    if (!thumb.IsRectEmpty())
        DrawSlot(*dc, skin, Slots::Thumb, thumb);
    if (HasStyle(TimelineStyleThumbLabels) && m_state->drag == Drag::Thumb)
        DrawThumbBarText().Draw(dc, LabelInfo(m_state->thumb, thumb, ColorOr(skin, Slots::ThumbTextColor)));
}

void TimelineCtrl::PaintRange(CDC& dc, SkinResource* skin)
{
    const auto edges = LocateShown(m_state->axis, m_state->rangeStart, m_state->rangeEnd);
    if (!edges)
        return;
    const auto& [start, end] = *edges;
    const auto slice = [&](int from, int to) {
        return m_state->Orientation().WithAlong(ClientBody(), {from, to});
    };
    const CRect startEdge = slice(start.position, start.position + 1);
    const CRect endEdge = slice(end.position, end.position + 1);

    skin->DrawImage(Slots::RangeFill, dc, slice(start.position + 1, end.position), RangeAlpha);
    DrawSlot(dc, skin, Slots::RangeStart, startEdge);
    DrawSlot(dc, skin, Slots::RangeEnd, endEdge);
    if (!HasStyle(TimelineStyleThumbLabels))
        return;
    const COLORREF color = ColorOr(skin, Slots::RangeTextColor);
    DrawThumbTextStart().Draw(&dc, LabelInfo(start.time, startEdge, color));
    DrawThumbTextLast().Draw(&dc, LabelInfo(end.time, endEdge, color));
}

}  // namespace Tarn::Mirel
