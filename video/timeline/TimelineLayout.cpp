// Where everything lies, and scrolling.

#include "framework/windows/WindowTools.h"
#include "video/timeline/TimelineState.h"

namespace Tarn::Mirel {
namespace {

using namespace Timeline;

/// One pass, one more for each scroll bar that comes or goes, and one to spare.
constexpr int MostLayoutPasses = 4;
constexpr int LastScrollPosition = 0xFFFF;
/// The far edge of the widget of a channel that has scrolled away under the time strip.
constexpr int HiddenEdge = -100;

Headers::Stretch StretchOf(TimelineCtrl::ScaleMode mode)
{
    switch (mode) {
    case TimelineCtrl::ScaleAuto: return Headers::Stretch::AboveMinimum;
    case TimelineCtrl::ScaleStretch: return Headers::Stretch::Always;
    default: return Headers::Stretch::Never;
    }
}

}  // namespace

CRect TimelineCtrl::ClientBody() const
{
    return m_state->headers.BodyIn(ClientRect());
}

CRect TimelineCtrl::TimeStrip() const
{
    return m_state->headers.TimeStrip(m_state->axis.StripLength());
}

CRect TimelineCtrl::ChannelStrip() const
{
    return m_state->headers.ChannelStrip(GetChannelCount());
}

void TimelineCtrl::GetChannelRect(RECT& rect, int origin) const
{
    const CRect strip = ChannelStrip();
    rect = origin ? CRect(CPoint(0, 0), strip.Size()) : strip;
}

void TimelineCtrl::GetTimeRect(RECT& rect, int origin) const
{
    const CRect strip = TimeStrip();
    rect = origin && !m_state->vertical ? CRect(CPoint(0, 0), strip.Size()) : strip;
}

void TimelineCtrl::GetBodyRect(RECT& rect, int origin) const
{
    const Orientation orientation = m_state->Orientation();
    const CRect body = orientation.Rect(orientation.Along(TimeStrip()), orientation.Across(ChannelStrip()));
    rect = origin ? CRect(CPoint(0, 0), body.Size()) : body;
}

void TimelineCtrl::GetClientBodyRect(RECT& rect) const
{
    rect = ClientBody();
}

void TimelineCtrl::GetCornerRect(RECT& rect) const
{
    rect = m_state->headers.Corner();
}

void TimelineCtrl::GetViewChannel(std::uint64_t& first, std::uint64_t& last) const
{
    first = last = NoId;
    const Orientation orientation = m_state->Orientation();
    const Span view = orientation.Across(ClientBody());
    for (std::uint64_t index = 0; index < GetChannelCount(); ++index) {
        if (!orientation.Across(GetChannel(index)->GetChannelRect()).Overlaps(view))
            continue;
        first = std::min(first, index);
        last = index;
    }
}

void TimelineCtrl::RecalcLayout(int keepChannelScroll)
{
    DropBackBuffer();
    if (m_state->layingOut) {
        m_state->layoutOutdated = true;
        return;
    }
    if (ClientRect().IsRectEmpty())
        return;

    const LifeWatch self(*this);
    m_state->layingOut = true;
    LockDrawMemory();
    const bool settled = SettleLayout(keepChannelScroll);
    if (!self.Exists())
        return;
    UnlockDrawMemory();
    m_state->layingOut = false;
    if (settled)
        UpdateRecData();
}

/// A scroll bar that comes or goes changes the client area, and with it whether the other one is needed. At
/// some sizes the two would chase each other for ever; they are left as they are after a few passes.
bool TimelineCtrl::SettleLayout(bool keepChannelScroll)
{
    for (int pass = 0;; ++pass) {
        m_state->layoutOutdated = false;
        if (!FitToClient())
            return false;
        if (pass < MostLayoutPasses && !ResetScrollBars(keepChannelScroll && pass == 0))
            return false;
        if (pass == MostLayoutPasses || !m_state->layoutOutdated)
            break;
    }

    const LifeWatch self(*this);
    RecalcTimeRect(FALSE);
    RecalcChannelRect(FALSE);
    return static_cast<bool>(self);
}

bool TimelineCtrl::FitToClient()
{
    Headers& headers = m_state->headers;
    const Orientation orientation = headers.orientation;
    const CRect body = ClientBody();

    m_state->axis.scale.Fit(orientation.Along(body).Length(), m_state->axis.day.CellCount());
    headers.FitChannels(orientation.Across(body).Length(), GetChannelCount(),
                        StretchOf(GetChannelScaleFlag()));
    for (std::uint64_t index = 0; index < GetChannelCount(); ++index) {
        const CRect rect = orientation.Rect({0, headers.HeaderThickness()}, headers.ChannelSpan(index));
        GetChannel(index)->SetChannelOriginRect(rect);
        GetChannel(index)->SetChannelBasisRect(rect + orientation.Point(0, headers.StripThickness()));
    }

    const LifeWatch self(*this);
    if (Corner* corner = GetCorner())
        corner->SetWidgetRect(headers.Corner());
    return static_cast<bool>(self);
}

bool TimelineCtrl::ResetScrollBars(bool keepChannelScroll)
{
    const Orientation orientation = m_state->Orientation();
    const int timeBar = orientation.TimeScrollBar();
    const int channelBar = orientation.ChannelScrollBar();
    const CRect body = ClientBody();
    const int channelsLength = m_state->headers.ChannelsLength(GetChannelCount());

    const LifeWatch self(*this);
    SetScrollExtent(timeBar, ToPixels(m_state->axis.DayLength() - 1), orientation.Along(body).Length());
    if (self && !keepChannelScroll) {
        SetScrollExtent(channelBar, channelsLength - 1, orientation.Across(body).Length());
        if (self)
            SendScroll(channelBar, GetScrollPos(channelBar));
    }
    if (self)
        SendScroll(timeBar, GetScrollPos(timeBar));
    return static_cast<bool>(self);
}

void TimelineCtrl::SetScrollExtent(int bar, int last, int page)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMax = std::max(last, 0);
    info.nPage = static_cast<UINT>(page);
    ::SetScrollInfo(m_hWnd, bar, &info, TRUE);
}

void TimelineCtrl::RecalcChannelRect(int invalidate)
{
    const Orientation orientation = m_state->Orientation();
    const int scrolled = GetScrollPos(orientation.ChannelScrollBar());
    const int bodyStart = m_state->headers.StripThickness();
    if (invalidate)
        Redraw();

    ForEachChannel([&](Channel& channel) {
        const CRect rect = channel.GetChannelBasisRect() - orientation.Point(0, scrolled);
        channel.SetChannelRect(rect);
        const Span across = orientation.Across(rect);
        channel.SetWidgetRect(orientation.WithAcross(
            rect, {std::max(across.begin, bodyStart), across.end < bodyStart ? HiddenEdge : across.end}));
    });
}

void TimelineCtrl::RecalcTimeRect(int invalidate)
{
    const int scrolled = GetScrollPos(m_state->Orientation().TimeScrollBar());
    m_state->axis.Arrange(m_state->headers.HeaderThickness() - scrolled);
    if (invalidate)
        Redraw();
}

/// Goes by way of the message, so that a derived class sees every scroll.
void TimelineCtrl::SendScroll(int bar, int position)
{
    SendMessage(bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position));
}

void TimelineCtrl::ScrollTo(int bar, int position)
{
    SendScroll(bar, std::clamp(position, 0, LastScrollPosition));
}

/// Brings a time to that distance from the start of the body. False when the day has no place for the time.
bool TimelineCtrl::ScrollTimeTo(std::int64_t time, int offset)
{
    int position = 0;
    if (!TimeToScrlPos(time, position))
        return false;
    ScrollTo(m_state->Orientation().TimeScrollBar(), position - offset);
    return true;
}

void TimelineCtrl::SetScrollChannel(std::uint64_t index)
{
    if (IsExistChannel(index))
        ScrollTo(m_state->Orientation().ChannelScrollBar(),
                 ToPixels(static_cast<double>(index) * m_state->headers.Pitch()));
}

void TimelineCtrl::OnHScroll(UINT code, UINT position, CScrollBar*)
{
    OnScroll(SB_HORZ, code, position);
}

void TimelineCtrl::OnVScroll(UINT code, UINT position, CScrollBar*)
{
    OnScroll(SB_VERT, code, position);
}

void TimelineCtrl::OnScroll(int bar, UINT code, UINT position)
{
    const bool time = bar == m_state->Orientation().TimeScrollBar();
    const int line = time ? ToPixels(GetHourUnit() / 2) : ToPixels(m_state->headers.Pitch()) + 1;
    SCROLLINFO info{};
    GetScrollInfo(bar, &info, SIF_RANGE | SIF_PAGE | SIF_POS);

    // The system holds the position to the range less the page.
    if (const int target = std::max(ScrollTarget(info, code, position, line), 0); target != info.nPos)
        SetScrollPos(bar, target);
    if (time) {
        RecalcTimeRect(TRUE);
        return;
    }
    const LifeWatch self(*this);
    RecalcChannelRect(TRUE);
    if (self)
        OnDrawMemory(FALSE);
}

BOOL TimelineCtrl::OnMouseWheel(UINT, short delta, CPoint)
{
    const int bar = m_state->Orientation().ChannelScrollBar();
    const int halfChannel = ToPixels(m_state->headers.Pitch() + 1) / 2;

    const LifeWatch self(*this);
    ScrollTo(bar, GetScrollPos(bar) + (delta / WHEEL_DELTA < 0 ? halfChannel : -halfChannel));
    return self && Default();
}

}  // namespace Tarn::Mirel
