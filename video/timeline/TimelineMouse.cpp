// Hit tests, dragging and zooming.

#include "framework/windows/WindowTools.h"
#include "video/timeline/TimelineState.h"

namespace Tarn::Mirel {
namespace {

using namespace Timeline;

/// The timers of one layout, towards the start of the day and towards its end.
struct ScrollTimers {
    UINT_PTR backward;
    UINT_PTR forward;
    UINT milliseconds;
};

ScrollTimers TimersOf(Orientation orientation)
{
    constexpr ScrollTimers Horizontal{TimelineTimerScrollLeft, TimelineTimerScrollRight, 10};
    constexpr ScrollTimers Vertical{TimelineTimerScrollUp, TimelineTimerScrollDown, 11};
    return orientation.IsVertical() ? Vertical : Horizontal;
}

/// The pixels that one tick scrolls, faster the further the pointer is from the body.
int AutoScrollStep(int distance)
{
    constexpr int Slowest = 5;
    constexpr int DistancePerPixel = 10;
    return Slowest + distance / DistancePerPixel;
}

}  // namespace

int TimelineCtrl::HitTest(CPoint point)
{
    static constexpr std::pair<int (TimelineCtrl::*)(const CPoint&) const, TimelineHit> Areas[] = {
        {&TimelineCtrl::PtInBookmark, TimelineHitBookmark},
        {&TimelineCtrl::PtInCorner, TimelineHitCorner},
        {&TimelineCtrl::PtInChannel, TimelineHitChannel},
        {&TimelineCtrl::PtInTimeBar, TimelineHitTimeBar},
        {&TimelineCtrl::PtInThumbRange, TimelineHitThumbRange},
        {&TimelineCtrl::PtInThumbBar, TimelineHitThumbBar},
        {&TimelineCtrl::PtInBody, TimelineHitBody}};
    for (const auto& [contains, code] : Areas) {
        if ((this->*contains)(point))
            return code;
    }
    return TimelineHitNone;
}

int TimelineCtrl::PtInBody(const CPoint& point) const
{
    return ClientBody().PtInRect(point);
}

int TimelineCtrl::PtInThumbBar(const CPoint& point) const
{
    CRect thumb(0, 0, 0, 0);
    GetThumbBarRect(thumb);
    return HasStyle(TimelineStyleThumbBar) && thumb.PtInRect(point);
}

int TimelineCtrl::PtInThumbRange(const CPoint& point) const
{
    return HasStyle(TimelineStyleThumbRange) && RangeRect().PtInRect(point);
}

int TimelineCtrl::PtInTimeBar(const CPoint& point) const
{
    return TimeStrip().PtInRect(point);
}

int TimelineCtrl::PtInChannel(const CPoint& point) const
{
    return ChannelStrip().PtInRect(point);
}

int TimelineCtrl::PtInCorner(const CPoint& point) const
{
    return m_state->headers.Corner().PtInRect(point);
}

/// Offers an event to the widgets, and tells whether it is left for the control.
bool TimelineCtrl::PassesWidgets(WidgetMouseHandler handler, CPoint point)
{
    const LifeWatch self(*this);
    (this->*handler)(WidgetLayerClient, point);
    return self && !IsMouseCapturedWidget();
}

bool TimelineCtrl::HoldsCaptureItself() const
{
    return m_state->drag != Drag::None && !IsMouseCapturedWidget();
}

void TimelineCtrl::OnLButtonDown(UINT, CPoint point)
{
    const LifeWatch self(*this);
    ::SetFocus(m_hWnd);
    if (!self || !PassesWidgets(&TimelineCtrl::OnWidgetMouseLeftDown, point))
        return;
    m_state->dragOutside = false;
    if (HasStyle(TimelineStyleThumbBar) && !(GetDisableFlags() & TimelineDisableThumbBar) && PtInBody(point))
        BeginDrag(Drag::Thumb, point);
    else
        Default();
}

void TimelineCtrl::OnRButtonDown(UINT, CPoint point)
{
    if (!PassesWidgets(&TimelineCtrl::OnWidgetMouseRightDown, point))
        return;
    if (HasStyle(TimelineStyleThumbRange) && !(GetDisableFlags() & TimelineDisableThumbRange) &&
        PtInBody(point))
        BeginDrag(Drag::Range, point);
    else
        Default();
}

void TimelineCtrl::OnMouseMove(UINT flags, CPoint point)
{
    const LifeWatch self(*this);
    if (!HoldsCaptureItself() &&
        (!PassesWidgets(&TimelineCtrl::OnWidgetMouseMove, point) || OnBookmarkMouseMove(point) || !self))
        return;
    if (m_state->dragOutside)
        return;

    const Drag held = flags & MK_LBUTTON ? Drag::Thumb : flags & MK_RBUTTON ? Drag::Range : Drag::None;
    ThenDefault([&] {
        if (held == Drag::None || held != m_state->drag)
            return;
        MoveDrag(held, point);
        ReportDrag(held, false);
    });
}

void TimelineCtrl::OnLButtonUp(UINT, CPoint point)
{
    const LifeWatch self(*this);
    if (!HoldsCaptureItself() &&
        (!PassesWidgets(&TimelineCtrl::OnWidgetMouseLeftUp, point) || OnBookmarkClicked(point) || !self))
        return;
    if (m_state->drag == Drag::Thumb)
        FinishDrag(point);
    else
        Default();
}

void TimelineCtrl::OnRButtonUp(UINT, CPoint point)
{
    if (!HoldsCaptureItself() && !PassesWidgets(&TimelineCtrl::OnWidgetMouseRightUp, point))
        return;
    ThenDefault([&] {
        if (m_state->drag == Drag::Range)
            FinishDrag(point);
    });
}

void TimelineCtrl::OnCaptureChanged(CWnd*)
{
    ThenDefault([&] {
        StopDragging();
        OnWidgetMouseCaptureChanged();
    });
}

/// A drag of the other kind that is running ends without a word.
void TimelineCtrl::BeginDrag(Drag drag, CPoint point)
{
    const LifeWatch self(*this);
    if (::GetCapture() != m_hWnd)
        ::SetCapture(m_hWnd);
    if (!self)
        return;

    const ScrollTimers timers = TimersOf(m_state->Orientation());
    SetTimer(timers.backward, timers.milliseconds, nullptr);
    SetTimer(timers.forward, timers.milliseconds, nullptr);
    m_state->drag = drag;
    if (drag == Drag::Range)
        UpdateThumbRange(point, FALSE);
    MoveDrag(drag, point);
    ReportDrag(drag, false);
}

void TimelineCtrl::MoveDrag(Drag drag, CPoint point)
{
    if (drag == Drag::Thumb)
        UpdateThumbBar(point);
    else
        UpdateThumbRange(point, TRUE);
    Redraw();
}

void TimelineCtrl::ReportDrag(Drag drag, bool finished)
{
    if (drag == Drag::Thumb) {
        TimelineThumbNotify record{};
        record.time = m_state->thumb;
        NotifyParent(finished ? TimelineNotifyThumbChanged : TimelineNotifyThumbChanging, record.hdr);
        return;
    }
    TimelineRangeNotify record{};
    std::tie(record.start, record.end) = std::minmax(m_state->rangeStart, m_state->rangeEnd);
    NotifyParent(finished ? TimelineNotifyRangeChanged : TimelineNotifyRangeChanging, record.hdr);
}

void TimelineCtrl::FinishDrag(CPoint point)
{
    const Drag drag = m_state->drag;
    if (!EndDrag())
        return;
    MoveDrag(drag, point);
    m_state->dragOutside = false;
    ReportDrag(drag, true);
}

/// Leaves the capture alone. False when no drag was running.
bool TimelineCtrl::StopDragging()
{
    if (std::exchange(m_state->drag, Drag::None) == Drag::None)
        return false;
    const ScrollTimers timers = TimersOf(m_state->Orientation());
    KillTimer(timers.backward);
    KillTimer(timers.forward);
    m_state->dragOutside = false;
    Redraw();
    return true;
}

bool TimelineCtrl::EndDrag()
{
    const LifeWatch self(*this);
    if (StopDragging() && ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    return static_cast<bool>(self);
}

/// The time that the pointer drags to. Notes whether it has left the body.
std::int64_t TimelineCtrl::FollowPointer(CPoint point)
{
    const Orientation orientation = m_state->Orientation();
    const int position = orientation.Along(point);
    const Span body = orientation.Along(ClientBody());
    m_state->dragOutside = position < body.begin || position > body.end;
    return m_state->axis.DragTimeAt(position, ::GetKeyState(VK_CONTROL) < 0);
}

void TimelineCtrl::UpdateThumbBar(CPoint point)
{
    m_state->thumb = FollowPointer(point);
}

void TimelineCtrl::UpdateThumbRange(CPoint point, int end)
{
    (end ? m_state->rangeEnd : m_state->rangeStart) = FollowPointer(point);
}

void TimelineCtrl::OnTimer(UINT_PTR timerId)
{
    ThenDefault([&] {
        const LifeWatch self(*this);
        OnWidgetTimer(timerId);
        // Outside a drag, these ids may be those of a host's channel widget.
        if (self && m_state->drag != Drag::None)
            AutoScroll(timerId);
    });
}

void TimelineCtrl::AutoScroll(UINT_PTR timerId)
{
    const Orientation orientation = m_state->Orientation();
    const ScrollTimers timers = TimersOf(orientation);
    if (timerId != timers.backward && timerId != timers.forward)
        return;

    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    const Span body = orientation.Along(ClientBody());
    const int direction = timerId == timers.forward ? 1 : -1;
    const int edge = timerId == timers.forward ? body.end : body.begin;
    const int distance = direction * (orientation.Along(cursor) - edge);
    if (distance <= 0) {
        m_state->dragOutside = false;
        return;
    }

    const int step = direction * AutoScrollStep(distance);
    MoveDrag(m_state->drag, orientation.Point(edge + step, orientation.Across(cursor)));
    ScrollTo(orientation.TimeScrollBar(), GetScrollPos(orientation.TimeScrollBar()) + step);
}

void TimelineCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    OnDoubleClick(&TimelineCtrl::OnWidgetMouseLeftDoubleClick, MK_LBUTTON, point);
}

void TimelineCtrl::OnRButtonDblClk(UINT, CPoint point)
{
    OnDoubleClick(&TimelineCtrl::OnWidgetMouseRightDoubleClick, MK_RBUTTON, point);
}

void TimelineCtrl::OnDoubleClick(WidgetMouseHandler handler, UINT button, CPoint point)
{
    const LifeWatch self(*this);
    (this->*handler)(WidgetLayerClient, point);
    if (self && !OnBookmarkDbClicked(button, point) && !OnMouseTimeScale(button, point))
        Default();
}

int TimelineCtrl::OnMouseTimeScale(UINT flags, CPoint point)
{
    if ((GetDisableFlags() & TimelineDisableZoom) || !PtInTimeBar(point))
        return 0;

    const LifeWatch self(*this);
    const bool zoomIn = flags & MK_LBUTTON;
    const bool zoomed = (zoomIn || (flags & MK_RBUTTON)) && ZoomAround(point, zoomIn);
    if (!self)
        return 1;
    RedrawWithFrame();

    // Only now that redrawing is on again: a paused window counts as hidden, so the parent could not hide it.
    if (zoomed) {
        TimelineZoomNotify record{};
        record.zoomIn = zoomIn;
        NotifyParent(TimelineNotifyZoomed, record.hdr);
    }
    return 1;
}

/// Takes one step and keeps the time that is under the point there. True when the scale changed and the time
/// could be kept: beyond the end of the day the point stands for midnight, which a day may lack.
bool TimelineCtrl::ZoomAround(CPoint point, bool zoomIn)
{
    std::int64_t time = 0;
    PointToTime(point, time);

    const LifeWatch self(*this);
    const RedrawPause pause(m_hWnd);
    if (!(zoomIn ? IncreaseScale() : DecreaseScale()) || !self)
        return false;
    return ScrollTimeTo(time, m_state->Orientation().Along(point) - m_state->headers.HeaderThickness());
}

}  // namespace Tarn::Mirel
