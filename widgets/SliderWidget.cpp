/*
 * Turns the dragging of a thumb along a track into a position in a range, and draws both.
 * m_pixelsPerUnit links pixels and units; it comes from the track and the range, so
 * CalcTickInterval has to run after either changes. A press on the thumb starts the drag, moves
 * report changed positions, and the release reports the final one. Capture calls and notifications
 * may end the widget's life, hence the LifeWatch before members are used again.
 */
#include <mirel/SliderWidget.h>

#include "framework/resources/SkinDrawing.h"
#include "widgets/Ranges.h"

#include <cmath>
#include <utility>

namespace Tarn::Mirel {
namespace {

using Slots = SliderSkinSlots;

constexpr std::uint64_t RefreshMilliseconds = 100;

}  // namespace

SliderWidget::SliderWidget() : Widget(WidgetTypeSlider) {}

SliderWidget::~SliderWidget() = default;

void SliderWidget::SetPos(int position)
{
    if (position == m_position)
        return;
    m_position = LowerThenRaise(position, m_minimum, m_maximum);
    UpdateDraw(FALSE);
}

void SliderWidget::SetRange(int minimum, int maximum)
{
    if (minimum == m_minimum && maximum == m_maximum)
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    CalcTickInterval();
}

void SliderWidget::GetRange(int& minimum, int& maximum) const
{
    minimum = m_minimum;
    maximum = m_maximum;
}

void SliderWidget::OnSize(const RECT&)
{
    RecalcLayout(TRUE);
}

void SliderWidget::RecalcLayout(int redraw)
{
    CalcTickInterval();
    if (redraw)
        UpdateDraw(FALSE);
}

int SliderWidget::Along(POINT point) const
{
    // Sizes go through here too, passed as points.
    return IsStyle(SliderStyleVertical) ? point.y : point.x;
}

void SliderWidget::CalcTickInterval()
{
    const CRect track = TrackRect();
    const int length = Along({track.Width(), track.Height()});
    // A track of 180 pixels over the range 0 to 90 gives 2 pixels per unit.
    m_pixelsPerUnit = m_minimum == m_maximum ? 0 : length / Distance(m_minimum, m_maximum);
}

int SliderWidget::CoordToPos(int coordinate)
{
    // The scale is 0 for an empty range or a track without length, and dividing by it would give
    // no usable number.
    if (m_pixelsPerUnit == 0)
        return RaiseThenLower(m_position, m_minimum, m_maximum);
    // Adding 0.5 before the cut rounds to the nearest unit: at 2 pixels per unit, 15 pixels into
    // the track are 7.5 units, which become 8.
    const double units =
        std::trunc(Distance(Along(TrackRect().TopLeft()), coordinate) / m_pixelsPerUnit + 0.5);
    // Clamped while still a double, so that a pointer far outside cannot overflow the int. In a
    // reversed range the maximum wins.
    return static_cast<int>(std::min<double>(std::max<double>(m_minimum + units, m_minimum), m_maximum));
}

int SliderWidget::PosToCoord(int value)
{
    const CSize thumb = ImageSize(GetSkinResource(), Slots::Thumb);
    return Along(TrackRect().TopLeft()) + ToPixels(value * m_pixelsPerUnit) + Along({thumb.cx, thumb.cy}) / 2;
}

CRect SliderWidget::TrackRect()
{
    SkinResource* skin = GetSkinResource();
    const CSize thumb = ImageSize(skin, Slots::Thumb);
    int width = 0;
    int height = 0;
    if (skin)
        skin->GetImageSize(Slots::Track, SkinImage::PosCenter, width, height);

    const CRect& bounds = Bounds();
    // The track is shorter than the widget by one thumb, so that half a thumb fits beyond either
    // end: a width of 200 and a thumb of 20 leave 180.
    return CenteredIn(bounds, IsStyle(SliderStyleVertical) ? CSize(width, bounds.Height() - thumb.cy)
                                                           : CSize(bounds.Width() - thumb.cx, height));
}

CRect SliderWidget::ThumbRect()
{
    const CRect track = TrackRect();
    const CSize size = ImageSize(GetSkinResource(), Slots::Thumb);
    const int travel = ToPixels(Distance(m_minimum, m_position) * m_pixelsPerUnit);

    // Centring gives the place across the track; the place along it is then overwritten.
    CPoint corner = CenteredIn(track, size).TopLeft();
    if (IsStyle(SliderStyleVertical))
        corner.y = track.top + travel - size.cy / 2;
    else
        corner.x = track.left + travel - size.cx / 2;
    return {corner, size};
}

void SliderWidget::GetThumbRangeRect(RECT& rect)
{
    rect = TrackRect();
}

void SliderWidget::GetThumbRect(RECT& rect)
{
    rect = ThumbRect();
}

void SliderWidget::OnDraw(CDC& dc, const CRect&)
{
    SkinResource* skin = GetSkinResource();
    const bool disabled = IsStyle(WidgetStyleDisabled);
    DrawSlot(dc, skin, Slots::Background, Bounds());
    DrawSlot(dc, skin, SlotOr(skin, disabled ? Slots::TrackDisabled : Slots::Track, Slots::Track),
             TrackRect());
    DrawSlot(dc, skin, SlotOr(skin, disabled ? Slots::ThumbDisabled : Slots::Thumb, Slots::Thumb),
             ThumbRect());
}

int SliderWidget::OnMouseLeftDown(CPoint point)
{
    if (IsStyle(WidgetStyleDisabled) || !ThumbRect().PtInRect(point))
        return 1;
    const LifeWatch self(*this);
    StartMouseCapture();
    if (self) {
        m_dragging = true;
        FollowPointer(point);
    }
    return 1;
}

int SliderWidget::OnMouseMove(CPoint point)
{
    if (IsStyle(WidgetStyleDisabled))
        EndDrag();
    else if (m_dragging)
        FollowPointer(point);
    return 1;
}

int SliderWidget::OnMouseLeftUp(CPoint point)
{
    const LifeWatch self(*this);
    if (m_dragging && !IsStyle(WidgetStyleDisabled)) {
        // The release point decides the final position, which is reported even if it did not
        // change.
        m_position = CoordToPos(Along(point));
        Report(SliderNotifyMoved);
    }
    if (self.Exists())
        EndDrag();
    return 1;
}

void SliderWidget::OnMouseCaptureChanged()
{
    if (m_dragging)
        UpdateDraw(FALSE);
    EndDrag();
}

void SliderWidget::FollowPointer(CPoint point)
{
    const int position = CoordToPos(Along(point));
    // Moves within the same unit send nothing.
    if (std::exchange(m_position, position) != position)
        Report(SliderNotifyMoving);
}

void SliderWidget::Report(int code)
{
    const LifeWatch self(*this);
    WidgetValueNotify record{{}, m_position};
    SendNotify(code, &record.hdr);
    if (self)
        UpdateDraw(FALSE);
}

void SliderWidget::EndDrag()
{
    // Cleared first, so that OnMouseCaptureChanged finds no drag to end if the release brings it
    // about.
    if (std::exchange(m_dragging, false))
        StopMouseCapture();
}

void SliderWidget::OnTimer(std::uint64_t timerId)
{
    if (timerId != SliderTimerRefresh)
        return;
    UpdateDraw(FALSE);
    StopTimer(SliderTimerRefresh);
    StartTimer(SliderTimerRefresh, RefreshMilliseconds);
}

}  // namespace Tarn::Mirel
