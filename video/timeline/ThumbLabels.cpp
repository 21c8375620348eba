/*
 * Formats a time as a label, measures it and places it next to an edge. Draw gets its rectangle
 * from CalcRect, which hands a text-sized one to the PlaceRect of the derived class; that combines
 * the Move functions below. Each of them shifts the rectangle along one axis and keeps its size,
 * so two can be applied in turn.
 */
#include "video/timeline/ThumbLabels.h"

#include "framework/resources/SkinDrawing.h"
#include "video/timeline/Day.h"

namespace Tarn::Mirel {
namespace {

using namespace Timeline;

constexpr int Margin = 2;

}  // namespace

std::wstring TimelineCtrl::DrawThumbTextHelper::TextOf(const ThumbTextInfo& info)
{
    std::wstring text;
    GetDateTimeFormat(text, L"HH:mm:ss", WallClock(info.time, info.zone));
    return text;
}

void TimelineCtrl::DrawThumbTextHelper::Draw(CDC* dc, const ThumbTextInfo& info) const
{
    CRect rect;
    CalcRect(dc, info, rect);
    DrawLabel(*dc, nullptr, info.color, TextOf(info), rect, info.format);
}

// Measures in the font selected into the DC, so the same font has to be selected for drawing.
void TimelineCtrl::DrawThumbTextHelper::CalcRect(CDC* dc, const ThumbTextInfo& info, RECT& rect) const
{
    rect = CRect(CRect(info.edge).TopLeft(), MeasureLine(*dc, TextOf(info)));
    PlaceRect(info, rect);
}

void TimelineCtrl::DrawThumbTextHelper::MoveBeforeEdge(const ThumbTextInfo& info, RECT& rect)
{
    const Orientation orientation(info.vertical);
    const int length = orientation.Along(rect).Length();
    // The body wins over the edge: for an edge at 30, a length of 50 and a body from 0, the label
    // begins at 2 rather than -22, and overlaps the edge.
    const int begin = std::max(orientation.Along(info.body).begin + Margin,
                               orientation.Along(info.edge).begin - length - Margin);
    rect = orientation.WithAlong(rect, {begin, begin + length});
}

void TimelineCtrl::DrawThumbTextHelper::MoveAfterEdge(const ThumbTextInfo& info, RECT& rect)
{
    const Orientation orientation(info.vertical);
    const int length = orientation.Along(rect).Length();
    // Near the end of the body the label is pushed back: with the edge ending at 480, a length of
    // 50 and the body ending at 500, it ends at 498, not 532.
    const int end = std::min(orientation.Along(info.edge).end + Margin + length,
                             orientation.Along(info.body).end - Margin);
    rect = orientation.WithAlong(rect, {end - length, end});
}

void TimelineCtrl::DrawThumbTextHelper::MoveToFarSide(const ThumbTextInfo& info, RECT& rect)
{
    const Orientation orientation(info.vertical);
    // Measured from the edge's own extent across, not from the body's.
    const int end = orientation.Across(info.edge).end - Margin;
    rect = orientation.WithAcross(rect, {end - orientation.Across(rect).Length(), end});
}

}  // namespace Tarn::Mirel
