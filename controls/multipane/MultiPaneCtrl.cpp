/*
 * Keeps a record for each pane and arranges two child windows, the view that stacks the panes and
 * the bar that holds their buttons. A change goes into the record in m_panes first; ShowButtons
 * then sets the widgets and LayOutChildren has both children place them from the records. Clicks
 * travel the other way: a child notifies this control, and ChangeStateForUser asks the host before
 * it changes the state. Host code can run during such calls and may destroy the control, which is
 * what the LifeWatch objects on the stack detect.
 */
#include <mirel/MultiPaneCtrl.h>

#include "controls/BoundedLength.h"
#include "controls/multipane/Child.h"

namespace Tarn::Mirel {
namespace {

constexpr int WheelStep = 10;
// WM_VSCROLL carries the thumb position in the high word of its WPARAM, so a greater value would
// lose its upper bits: 65546 would arrive as 10.
constexpr int LastThumbPosition = 0xFFFF;

std::uint64_t PaneIdOf(const NMHDR* header)
{
    return reinterpret_cast<const MultiPaneIdNotify*>(header)->paneId;
}

}  // namespace

BEGIN_MESSAGE_MAP(MultiPaneCtrl, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_NOTIFY(ViewNotifyExpand, ViewId, &MultiPaneCtrl::OnPaneExpand)
    ON_NOTIFY(ViewNotifyCollapse, ViewId, &MultiPaneCtrl::OnPaneCollapse)
    ON_NOTIFY(ViewNotifyMinimize, ViewId, &MultiPaneCtrl::OnPaneMinimize)
    ON_NOTIFY(NavBarNotifyPaneButton, NavBarId, &MultiPaneCtrl::OnNavBarButton)
    ON_NOTIFY(NavBarNotifyMoreButton, NavBarId, &MultiPaneCtrl::OnNavBarMoreButton)
END_MESSAGE_MAP()

MultiPaneCtrl::MultiPaneCtrl() : SkinnedControl(L"Mirel - MultiPaneCtrl") {}

MultiPaneCtrl::~MultiPaneCtrl()
{
    // The pane windows may still call the control while they are destroyed.
    DestroyWindow();
    m_navBar.reset();
    m_view.reset();
}

int MultiPaneCtrl::OnCreate(CREATESTRUCT* create)
{
    // Panes of an earlier window went with it.
    m_panes.clear();
    const LifeWatch self(*this);
    if (SkinnedControl::OnCreate(create) == -1)
        return -1;
    // Both objects exist before either window does, but HasChildren stays false until both have a
    // handle, so a layout asked for in between does nothing.
    m_view = std::make_unique<ViewCtrl>(this);
    m_navBar = std::make_unique<NavBar>(this);
    m_view->Create(ViewId, this, RECT{}, nullptr, nullptr);
    if (self)
        m_navBar->Create(NavBarId, this, RECT{}, nullptr, nullptr);
    return self ? 0 : -1;
}

void MultiPaneCtrl::OnPaint()
{
    // The DC validates the update region when it is constructed and destroyed; without that,
    // Windows would keep sending WM_PAINT. The children do the drawing.
    const CPaintDC validated(this);
}

void MultiPaneCtrl::OnSize(UINT, int, int)
{
    if (SurvivesDefault())
        RecalcLayout(TRUE);
}

BOOL MultiPaneCtrl::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    const int step = delta / WHEEL_DELTA < 0 ? WheelStep : -WheelStep;
    const int position = std::clamp(BoundedLength(GetScrollPos(SB_VERT)) + step, 0, LastThumbPosition);
    const LifeWatch self(*this);
    SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position));
    return self && SkinnedControl::OnMouseWheel(flags, delta, point);
}

// Tests the handles as well as the objects, because an object outlives its window: once a child
// window is destroyed, its pointer is still set but its m_hWnd is null.
bool MultiPaneCtrl::HasChildren() const
{
    return m_view && m_view->m_hWnd && m_navBar && m_navBar->m_hWnd;
}

// Splits the client area between the bar and the view. For a client from 0 to 300 and a bar height
// of 30, the bar takes 270 to 300 by default, or 0 to 30 with both MultiPaneStyleNavTop and
// MultiPaneStyleNavAll. With MultiPaneStyleNavTop alone, the bar gets an empty rectangle and the
// view the whole client area.
void MultiPaneCtrl::RecalcLayout(int)
{
    CRect view = ClientRect();
    if (view.IsRectEmpty() || !HasChildren())
        return;

    CRect navBar = view;
    if (!HasStyle(MultiPaneStyleNavTop))
        view.bottom = navBar.top = view.bottom - m_metrics.navBarHeight;
    else if (HasStyle(MultiPaneStyleNavAll))
        view.top = navBar.bottom = view.top + m_metrics.navBarHeight;
    else
        navBar.SetRectEmpty();

    const LifeWatch self(*this);
    m_navBar->MoveWindow(&navBar);
    if (self)
        m_view->MoveWindow(&view);
}

void MultiPaneCtrl::LayOutChildren()
{
    if (!HasChildren())
        return;
    // The view comes last, because it calls the host.
    m_navBar->RecalcLayout(FALSE);
    m_view->RecalcLayout(FALSE);
}

void MultiPaneCtrl::SetTitleSize(std::uint64_t height, const RECT& margins, const SIZE& expandSize,
                                 const SIZE& collapseSize, const SIZE&)
{
    m_metrics.titleHeight = BoundedLength(height);
    m_metrics.titleRightMargin = BoundedLength(margins.right);
    m_metrics.expandWidth = BoundedLength(expandSize.cx);
    m_metrics.collapseWidth = BoundedLength(collapseSize.cx);
    LayOutChildren();
}

void MultiPaneCtrl::SetNavBarSize(std::uint64_t height, const RECT& margins, const SIZE& navButtonSize,
                                  const SIZE& moreButtonSize)
{
    m_metrics.navBarHeight = BoundedLength(height);
    m_metrics.navRightMargin = BoundedLength(margins.right);
    m_metrics.navButton = BoundedSize(navButtonSize);
    m_metrics.moreButton = BoundedSize(moreButtonSize);
    const LifeWatch self(*this);
    // MoveWindow causes no WM_SIZE in a child whose size stays the same, so new button sizes and
    // margins need the explicit layout that follows.
    RecalcLayout(FALSE);
    if (self)
        LayOutChildren();
}

void MultiPaneCtrl::SetOffset(const RECT& offset, std::uint64_t gap)
{
    const CRect insets = BoundedRect(offset);
    if (insets == m_metrics.offset && BoundedLength(gap) == m_metrics.gap)
        return;
    m_metrics.offset = insets;
    m_metrics.gap = BoundedLength(gap);
    LayOutChildren();
}

void MultiPaneCtrl::SetToolTipSkinResource(SkinResource* skin)
{
    // Stored as well as passed on, because NavBar::OnEngineCreate reads it when the bar's window
    // is made later.
    m_toolTipSkin = skin;
    if (m_navBar)
        m_navBar->SetToolTipSkin(skin);
}

// Returns 1 once the pane is added, and 0 if its id is too high or taken, a child window is
// absent, one of its widget ids is in use or the host supplies no window. The record is built
// aside and enters m_panes only after the host has answered.
int MultiPaneCtrl::AddPane(std::uint64_t id, std::uint64_t icon, const std::wstring& title,
                           std::uint64_t size, ResizeRule rule, std::uint64_t min, std::uint64_t max,
                           int fill, PaneState state)
{
    // A host that holds the view or the nav bar may have taken the pane's widget ids.
    if (id > MaxPaneId || IsExistPane(id) || !HasChildren() || !m_view->HasRoomFor(id) ||
        !m_navBar->HasRoomFor(id))
        return 0;
    Pane added{.id = id,
               .title = title,
               .rule = rule,
               .size = size,
               .variableSize = size,
               .min = min,
               .max = max,
               .icon = icon,
               .fill = fill,
               .state = state};

    const auto controlId = static_cast<std::int32_t>(FirstPaneWndId + id);
    MultiPaneGetPaneWndNotify request{{}, id, nullptr, controlId, m_view.get(), {}, state};
    const LifeWatch self(*this);
    NotifyParent(MultiPaneNotifyGetPaneWnd, request.hdr);
    // Tested again because the host ran in between: it may have destroyed the control or a child,
    // or added a pane with this very id. The watch comes first, since the later tests read
    // members.
    if (!self || !request.window || IsExistPane(id) || !HasChildren() || !m_view->HasRoomFor(id) ||
        !m_navBar->HasRoomFor(id))
        return 0;
    added.window = request.window;
    added.handle = request.window->GetSafeHwnd();

    // The record goes into the map before its widgets are made, because the children set the
    // widget pointers of the panes they find there.
    Pane& pane = m_panes[id] = std::move(added);
    m_view->AddWidgetsOf(pane);
    m_navBar->AddButtonOf(pane);
    ShowButtons(pane);
    LayOutChildren();
    return 1;
}

MultiPaneCtrl::Pane* MultiPaneCtrl::GetPane(std::uint64_t id)
{
    return IsExistPane(id) ? &m_panes.at(id) : nullptr;
}

CWnd* MultiPaneCtrl::GetPaneWnd(std::uint64_t id) const
{
    if (!IsExistPane(id))
        return nullptr;
    // The stored pointer is only compared: the host may have deleted that object.
    const Pane& pane = m_panes.at(id);
    // Looks up the object now attached to the handle, without making a temporary one. If the
    // window is gone or the handle belongs to another object, the comparison fails and the result
    // is null.
    CWnd* const attached = CWnd::FromHandlePermanent(pane.handle);
    return attached == pane.window ? attached : nullptr;
}

int MultiPaneCtrl::RemovePane(std::uint64_t id)
{
    // Taken out of the map first, so that code run by the removal no longer finds the pane, while
    // the extracted node keeps its data alive until this method ends.
    const auto removed = m_panes.extract(id);
    if (!removed)
        return 0;
    if (m_view && m_navBar) {
        m_view->RemoveWidgetsOf(removed.mapped());
        m_navBar->RemoveButtonOf(removed.mapped());
    }
    // The pane's window came from the host, so it is hidden here and not destroyed.
    ShowAndLayOut(removed.mapped().handle, false);
    return 1;
}

void MultiPaneCtrl::RemoveAllPanes()
{
    const LifeWatch self(*this);
    // Walks the ids and not the map, because a removal can run code that changes m_panes.
    for (std::uint64_t id = 0; self.Exists() && id <= MaxPaneId; ++id)
        RemovePane(id);
}

void MultiPaneCtrl::SortPanes(const std::list<std::uint64_t>&) {}

bool MultiPaneCtrl::IsInNavBar(const Pane& pane) const
{
    return pane.state == PaneMinimized || HasStyle(MultiPaneStyleNavAll);
}

// Derives the visible buttons from the state, the disabled flag and the styles. An enabled
// collapsed pane shows the expand button, an expanded one the collapse button and a minimized one
// neither. A button that the host has taken out is skipped, for FindPart returns null.
void MultiPaneCtrl::ShowButtons(const Pane& pane)
{
    if (!HasChildren())
        return;
    const bool canToggle = !pane.disabled && !HasStyle(MultiPaneStyleNoExpand);
    const auto show = [&](const PaneWidget<ButtonWidget>& part, bool shown) {
        if (ButtonWidget* button = FindPart(*m_view, part))
            button->ShowWidget(shown);
    };
    show(pane.expandButton, canToggle && pane.state == PaneCollapsed);
    show(pane.collapseButton, canToggle && pane.state == PaneExpanded);
    show(pane.minimizeButton, false);

    ButtonWidget* navButton = FindPart(*m_navBar, pane.navButton);
    if (!navButton)
        return;
    navButton->SetPressed(!pane.disabled && pane.state == PaneExpanded);
    navButton->ShowWidget(IsInNavBar(pane));
    navButton->EnableWidget(!pane.disabled);
}

// Takes the bare handle and not the pane, because showing or hiding a window sends messages whose
// handlers may remove the pane.
void MultiPaneCtrl::ShowAndLayOut(HWND paneWindow, bool show)
{
    const LifeWatch self(*this);
    ::ShowWindow(paneWindow, show ? SW_SHOW : SW_HIDE);
    if (self)
        LayOutChildren();
}

void MultiPaneCtrl::ApplyState(const Pane& pane)
{
    ShowButtons(pane);
    ShowAndLayOut(pane.handle, !pane.disabled && pane.state == PaneExpanded);
}

// Returns 0 for an unknown or disabled pane. A pane that is already in the wanted state counts as
// success, without a new layout.
int MultiPaneCtrl::ChangeState(std::uint64_t id, PaneState state)
{
    Pane* pane = GetPane(id);
    if (!pane || pane->disabled)
        return 0;
    if (std::exchange(pane->state, state) != state)
        ApplyState(*pane);
    return 1;
}

int MultiPaneCtrl::ExpandPane(std::uint64_t id, int expand)
{
    if (expand)
        return ChangeState(id, PaneExpanded);
    // MultiPaneStyleNoExpand bars collapsing here, while the branch above still lets a collapsed
    // pane open.
    return !HasStyle(MultiPaneStyleNoExpand) && ChangeState(id, PaneCollapsed);
}

// A minimize of 0 expands the pane, even if it was collapsed. MultiPaneStyleNoMinimize blocks both
// directions.
int MultiPaneCtrl::MinimizePane(std::uint64_t id, int minimize)
{
    return !HasStyle(MultiPaneStyleNoMinimize) && ChangeState(id, minimize ? PaneMinimized : PaneExpanded);
}

// Leaves the state alone, so a pane disabled while expanded opens again when it is enabled. The
// result tells whether the pane exists, not whether anything changed.
int MultiPaneCtrl::DisablePane(std::uint64_t id, int disable)
{
    Pane* pane = GetPane(id);
    if (pane && std::exchange(pane->disabled, disable) != disable)
        ApplyState(*pane);
    return pane != nullptr;
}

int MultiPaneCtrl::IsDisabledPane(std::uint64_t id) const
{
    return IsExistPane(id) ? m_panes.at(id).disabled : 0;
}

int MultiPaneCtrl::GetPaneState(std::uint64_t id, PaneState& state) const
{
    if (!IsExistPane(id))
        return 0;
    state = m_panes.at(id).state;
    return 1;
}

int MultiPaneCtrl::SetPaneTitle(std::uint64_t id, const std::wstring& title)
{
    Pane* pane = GetPane(id);
    if (!pane)
        return 0;
    pane->title = title;
    // The view draws the title, hence RDW_ALLCHILDREN. No rectangle depends on the text, so no
    // layout is needed.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return 1;
}

int MultiPaneCtrl::SetPaneSize(std::uint64_t id, std::uint64_t size)
{
    Pane* pane = GetPane(id);
    if (!pane)
        return 0;
    pane->size = size;
    pane->rule = ResizeFixed;
    LayOutChildren();
    return 1;
}

int MultiPaneCtrl::SetPaneVariableSize(std::uint64_t id, std::uint64_t size)
{
    Pane* pane = GetPane(id);
    if (!pane)
        return 0;
    // With min 50 and max 300, a size of 20 becomes 50 and one of 500 becomes 300; a filling pane
    // ignores max and keeps 500.
    const std::uint64_t capped = pane->fill ? size : std::min(size, pane->max);
    pane->variableSize = size < pane->min ? pane->min : capped;
    pane->rule = ResizeVariable;
    LayOutChildren();
    return 1;
}

// Unlike SetPaneVariableSize, this refuses a fixed pane, so restoring a height cannot turn it into
// a variable one.
int MultiPaneCtrl::RestorePaneHeight(std::uint64_t id, std::uint64_t size)
{
    const Pane* pane = GetPane(id);
    return pane && pane->rule != ResizeFixed && SetPaneVariableSize(id, size);
}

int MultiPaneCtrl::SendNotifyPaneSplitter(UINT code, std::uint64_t id, std::uint64_t size)
{
    MultiPaneSplitterNotify record{{}, code, id, size};
    return NotifyParent(MultiPaneNotifySplitter, record.hdr) == 0;
}

// The host is told before and after the change, and a nonzero answer to the first notification
// cancels it. The id is passed on instead of a Pane pointer, because the host may remove the pane
// while it handles that notification.
void MultiPaneCtrl::ChangeStateForUser(std::uint64_t id, PaneState state)
{
    const auto announce = [&](int code) {
        MultiPaneStateNotify record{{}, id, state};
        return NotifyParent(code, record.hdr);
    };
    const LifeWatch self(*this);
    if (announce(MultiPaneNotifyStateChanging) != 0 || !self)
        return;
    if (state == PaneMinimized)
        MinimizePane(id, TRUE);
    else
        ExpandPane(id, state == PaneExpanded);
    if (self)
        announce(MultiPaneNotifyStateChanged);
}

void MultiPaneCtrl::OnPaneExpand(NMHDR* header, LRESULT* result)
{
    *result = 0;
    ChangeStateForUser(PaneIdOf(header), PaneExpanded);
}

void MultiPaneCtrl::OnPaneCollapse(NMHDR* header, LRESULT* result)
{
    *result = 0;
    ChangeStateForUser(PaneIdOf(header), PaneCollapsed);
}

void MultiPaneCtrl::OnPaneMinimize(NMHDR* header, LRESULT* result)
{
    *result = 0;
    ChangeStateForUser(PaneIdOf(header), PaneMinimized);
}

void MultiPaneCtrl::OnNavBarButton(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const std::uint64_t id = PaneIdOf(header);
    // Without MultiPaneStyleNavAll the bar shows the buttons of minimized panes, so a click
    // expands. With it a click toggles, and a minimized pane becomes collapsed.
    if (!HasStyle(MultiPaneStyleNavAll))
        ChangeStateForUser(id, PaneExpanded);
    else if (const Pane* pane = GetPane(id))
        ChangeStateForUser(id, pane->state == PaneCollapsed ? PaneExpanded : PaneCollapsed);
}

void MultiPaneCtrl::OnNavBarMoreButton(NMHDR* header, LRESULT* result)
{
    *result = 0;
    MultiPaneRectNotify record{{}, reinterpret_cast<MultiPaneRectNotify*>(header)->rect};
    NotifyParent(MultiPaneNotifyMoreButton, record.hdr);
}

}  // namespace Tarn::Mirel
