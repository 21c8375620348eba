// The window's life and its plain settings.

#include "video/timeline/TimelineState.h"

namespace Tarn::Mirel {
namespace {

// The result of SetVertEscapement on a horizontal timeline, where 0 means that the value was
// stored.
constexpr int NotVerticalResult = 127;

Timeline::Day Today()
{
    TimeZone zone;
    // The zone is read first because the wall clock depends on it, and the Day keeps the same zone
    // for its later conversions.
    GetTimeZone(zone);
    return {Timeline::WallClock(GetCurTime(), zone), zone};
}

}  // namespace

BEGIN_MESSAGE_MAP(TimelineCtrl, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_TIMER()
    ON_WM_WIDGET_MOUSE()
    ON_WM_MOUSEWHEEL()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

BEGIN_WIDGET_MAP(TimelineCtrl, SkinEngine)
    ON_WIDGET_COMMAND(WidgetCmdClick, TimelineCornerWidgetId, OnCorner)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, TimelineChannelWidgetIdBase, UINT32_MAX, OnChannel)
END_WIDGET_MAP()

TimelineCtrl::TimelineCtrl()
    : SkinnedControl(L"Mirel - TimelineCtrl"), m_state(std::make_unique<State>(Today()))
{}

TimelineCtrl::~TimelineCtrl()
{
    // The holders live in the state, which is destroyed before the destructor of the base class
    // runs, so their widgets have to leave the window here.
    DiscardWidgets();
}

int TimelineCtrl::Create(UINT id, CWnd* parent, const RECT& rect, SkinResource* skin, FontResource* font)
{
    return Create(ChildWindowStyle | TimelineStyleThumbBar | TimelineStyleThumbRange, id, parent, rect, skin,
                  font);
}

int TimelineCtrl::OnCreate(CREATESTRUCT* create)
{
    // In reply to this message -1 makes the creation of the window fail.
    if (SkinnedControl::OnCreate(create) != 0)
        return -1;
    SetHours(0);
    // Puts the current scale through its own setter again, which also asks for a redraw.
    SetSecInterval(GetSecInterval());
    // From here on SetVertTimeline works, and new header sizes lead to a layout; earlier calls to
    // the size setters only store.
    m_state->windowCreated = true;
    // The same object can get a window again after the first was destroyed, and its bookmarks must
    // then be offered to the parent once more.
    m_state->destroying = false;
    return 0;
}

void TimelineCtrl::OnDestroy()
{
    const LifeWatch self(*this);
    // A parent that destroys the window again from a bookmark's notification must not be asked once more.
    const bool firstTime = !std::exchange(m_state->destroying, true);
    // DiscardChannels returns false when the control was deleted on the way, and then nothing
    // below may run.
    if (!EndDrag() || !DiscardChannels())
        return;
    RemoveAllRecTypeColors();
    RemoveAllTimes();
    RemoveAllHours();
    RemoveAllTimeMarks();
    // Asks the parent about each bookmark. A nested destruction finds `destroying` already set and
    // skips this, but still clears all the rest.
    if (firstTime)
        RemoveAllBookmarks(TRUE);
    if (!self)
        return;

    m_state->picture.Drop();
    // Also discards the corner, and any channels added while the parent was being asked about
    // bookmarks. The base class comes last, and only if the control still exists.
    if (DiscardWidgets())
        SkinnedControl::OnDestroy();
}

/// The engine deletes every widget that it still holds in the end, but these belong to their holders.
bool TimelineCtrl::DiscardWidgets()
{
    const LifeWatch self(*this);
    // The corner is touched only if the control has survived the loss of its channels.
    if (DiscardChannels())
        DiscardCorner();
    return static_cast<bool>(self);
}

void TimelineCtrl::OnSize(UINT, int, int)
{
    if (SurvivesDefault())
        RecalcLayout(FALSE);
}

/// Follows a pause in redrawing, during which the scroll bars were not painted either.
void TimelineCtrl::RedrawWithFrame()
{
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

std::uint32_t TimelineCtrl::GetDisableFlags() const
{
    return m_state->disableFlags;
}

void TimelineCtrl::SetDisableFlags(std::uint32_t flags)
{
    const LifeWatch self(*this);
    // Stored before any widget is told, so code that runs in between reads the new flags.
    m_state->disableFlags = flags;
    if (Corner* corner = GetCorner())
        corner->EnableWidget(!(flags & TimelineDisableCorner));
    // A set bit disables, hence the negation. A false result of the walk means that the control is
    // gone, and then there is nothing to redraw.
    if (self &&
        ForEachChannel([&](Channel& channel) { channel.EnableWidget(!(flags & TimelineDisableChannels)); }))
        Redraw();
}

int TimelineCtrl::SetVertEscapement(int escapement)
{
    if (!m_state->vertical)
        return NotVerticalResult;
    m_state->vertEscapement = escapement;
    return 0;
}

double TimelineCtrl::GetChannelSize() const
{
    return m_state->channelSize;
}

void TimelineCtrl::SetChannelSize(double size)
{
    m_state->channelSize = size;
    // The size is kept twice. The headers hold it for the present orientation, and SetVertTimeline
    // applies the stored value again after a change.
    m_state->headers.SetHeaderThickness(size);
    ApplyHeaderSizes();
}

std::uint64_t TimelineCtrl::GetTimeSize() const
{
    return m_state->timeSize;
}

void TimelineCtrl::SetTimeSize(std::uint64_t size)
{
    m_state->timeSize = size;
    m_state->headers.SetStripThickness(size);
    ApplyHeaderSizes();
}

void TimelineCtrl::ApplyHeaderSizes()
{
    // Without a window the sizes are merely remembered, since there is nothing to lay out or draw
    // yet.
    if (!m_state->windowCreated)
        return;
    const LifeWatch self(*this);
    // The cached picture was made for the old sizes, so it goes before the new layout, and the
    // drawing is renewed after it.
    m_state->picture.Drop();
    RecalcLayout(FALSE);
    if (self)
        UpdateDraw(FALSE);
}

std::uint64_t TimelineCtrl::GetChannelMinHeight() const
{
    return m_state->headers.channelMinimum.height;
}

void TimelineCtrl::SetChannelMinHeight(std::uint64_t height)
{
    // The minimum is only stored and neither lays out nor redraws, as with the minimum width and
    // the scale mode below.
    m_state->headers.channelMinimum.height = height;
}

std::uint64_t TimelineCtrl::GetChannelMinWidth() const
{
    return m_state->headers.channelMinimum.width;
}

void TimelineCtrl::SetChannelMinWidth(std::uint64_t width)
{
    m_state->headers.channelMinimum.width = width;
}

TimelineCtrl::ScaleMode TimelineCtrl::GetChannelScaleFlag() const
{
    return m_state->channelScaleMode;
}

void TimelineCtrl::SetChannelScaleFlag(ScaleMode mode)
{
    m_state->channelScaleMode = mode;
}

int TimelineCtrl::IsChannelScaleFlag(ScaleMode mode) const
{
    return m_state->channelScaleMode == mode;
}

double TimelineCtrl::GetChannelWidth() const
{
    return m_state->headers.channel.width;
}

int TimelineCtrl::SetChannelWidth(double width)
{
    m_state->headers.channel.width = width;
    // Asks for a redraw but not for a layout, in contrast to SetChannelSize. The result is 0 for
    // every width, and the three setters of this kind below do the same.
    Redraw();
    return 0;
}

double TimelineCtrl::GetChannelHeight() const
{
    return m_state->headers.channel.height;
}

int TimelineCtrl::SetChannelHeight(double height)
{
    m_state->headers.channel.height = height;
    Redraw();
    return 0;
}

std::uint64_t TimelineCtrl::GetTimeWidth() const
{
    return m_state->headers.time.width;
}

int TimelineCtrl::SetTimeWidth(std::uint64_t width)
{
    m_state->headers.time.width = width;
    Redraw();
    return 0;
}

std::uint64_t TimelineCtrl::GetTimeHeight() const
{
    return m_state->headers.time.height;
}

int TimelineCtrl::SetTimeHeight(std::uint64_t height)
{
    m_state->headers.time.height = height;
    Redraw();
    return 0;
}

}  // namespace Tarn::Mirel
