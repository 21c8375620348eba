/*
 * Makes, places and serves the buttons of the bar. The owner calls AddButtonOf and RemoveButtonOf
 * as panes come and go, and RecalcLayout gives the buttons their rectangles from the owner's
 * metrics. A click is turned from a widget id back into a pane id and sent to the owner, which
 * decides what happens to the pane. One tooltip serves the whole bar and asks for its text when it
 * is needed.
 */
#include "controls/multipane/Child.h"

#include "widgets/ButtonLooks.h"

namespace Tarn::Mirel {
namespace {

using Slots = MultiPaneSkinSlots;

// The more button is a single widget and takes just the first id of its pair. A pane's id is added
// to the second pair: pane 3 gets widget 310 and resource 258. The resource ids must not meet
// those of the view's widgets, because both windows keep their skin copies in the owner's
// m_partSkins.
constexpr PaneWidgetIds MoreButtonIds{306, 254};
constexpr PaneWidgetIds NavButtonIds{307, 255};
constexpr std::uint64_t WholeBarTool = 1;

}  // namespace

BEGIN_MESSAGE_MAP(MultiPaneCtrl::NavBar, Child)
    ON_NOTIFY_RANGE(ToolTipNotifyGetText, 0, 0xFFFF, &NavBar::OnToolTipNotify)
END_MESSAGE_MAP()

BEGIN_WIDGET_MAP(MultiPaneCtrl::NavBar, SkinEngine)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, NavButtonIds.firstWidget, NavButtonIds.LastWidget(), OnNavButton)
    ON_WIDGET_COMMAND(WidgetCmdClick, MoreButtonIds.firstWidget, OnMoreButton)
END_WIDGET_MAP()

MultiPaneCtrl::NavBar::NavBar(MultiPaneCtrl* owner)
    : Child(L"Mirel - MultiPaneCtrl::NavBar", owner, Slots::NavBackground)
{}

void MultiPaneCtrl::NavBar::OnEngineCreate()
{
    Parts::Add(*this, m_moreButton, MoreButtonIds, 0, ButtonLooksFrom(Slots::MoreButton));
    m_toolTip.SetOwnerWnd(m_hWnd);
    // A single tool is enough, because OnToolTipNotify works out from the mouse position which
    // pane's title to give.
    m_toolTip.AddTool(WholeBarTool);
    m_toolTip.Create(this, m_owner.m_toolTipSkin, nullptr, 0);
}

void MultiPaneCtrl::NavBar::OnEngineDestroy()
{
    // A pop-up belongs to the top-level window, so the system would keep it.
    m_toolTip.DestroyWindow();
    Child::OnEngineDestroy();
}

void MultiPaneCtrl::NavBar::RelinkWidgets()
{
    Relink(*this, m_moreButton);
    for (auto& [id, pane] : Panes())
        Relink(*this, pane.navButton);
}

// AddPane asks this both before and after it calls the host, since the host may put a widget of
// its own under the id.
bool MultiPaneCtrl::NavBar::HasRoomFor(std::uint64_t paneId) const
{
    return !GetWidget(NavButtonIds.firstWidget + paneId);
}

void MultiPaneCtrl::NavBar::AddButtonOf(Pane& pane)
{
    using To = ButtonSkinSlots;
    // The background slots are shared by the panes' buttons, while pane.icon picks the image
    // within each of the four icon groups: icon 2 reads Icon + 2, IconPressed + 2 and so on.
    const SlotCopy slots[] = {{Slots::NavButton, To::Background},
                              {Slots::NavButtonPressed, To::BackgroundPressed},
                              {Slots::NavButtonSticky, To::BackgroundSticky},
                              {Slots::NavButtonHover, To::BackgroundHover},
                              {Slots::NavButtonDisabled, To::BackgroundDisabled},
                              {Slots::Icon + pane.icon, To::Icon},
                              {Slots::IconPressed + pane.icon, To::IconPressed},
                              {Slots::IconHover + pane.icon, To::IconHover},
                              {Slots::IconDisabled + pane.icon, To::IconDisabled}};
    Parts::Add(*this, pane.navButton, NavButtonIds, pane.id, slots);
}

void MultiPaneCtrl::NavBar::RemoveButtonOf(const Pane& pane)
{
    Parts::Remove(*this, pane.navButton);
}

void MultiPaneCtrl::NavBar::RecalcLayout(int redraw)
{
    const CRect client = ClientRect();
    if (!OwnerSkin() || client.IsRectEmpty())
        return;

    const Metrics& metrics = m_owner.m_metrics;
    // Places from right to left. With a right edge of 400, a margin of 5, a more button 20 wide
    // and pane buttons 30 wide, the more button spans 375 to 395, the pane with the highest id 345
    // to 375 and the next 315 to 345.
    int x = client.right - metrics.navRightMargin;
    const auto placeNext = [&](const PaneWidget<ButtonWidget>& part, CSize size) {
        x -= size.cx;
        if (ButtonWidget* button = FindPart(*this, part))
            button->SetWidgetRect(CRect(CPoint(x, (client.Height() - size.cy) / 2), size));
    };
    placeNext(m_moreButton, metrics.moreButton);
    // Counting down makes the ids rise from left to right. The counter is signed so that the loop
    // can end below 0.
    for (int id = MaxPaneId; id >= 0; --id) {
        if (const Pane* pane = PaneOf(id); pane && m_owner.IsInNavBar(*pane))
            placeNext(pane->navButton, metrics.navButton);
    }
    Refresh(redraw);
}

BOOL MultiPaneCtrl::NavBar::PreTranslateMessage(MSG* message)
{
    // The tooltip has to see mouse messages before they are dispatched, or it could not tell when
    // the mouse rests on the bar.
    m_toolTip.RelayEvent(message);
    return Child::PreTranslateMessage(message);
}

void MultiPaneCtrl::NavBar::OnNavButton(std::uint32_t widgetId)
{
    NotifyOwner(NavBarNotifyPaneButton, widgetId - NavButtonIds.firstWidget);
}

void MultiPaneCtrl::NavBar::OnMoreButton()
{
    const ButtonWidget* button = FindPart(*this, m_moreButton);
    if (!button)
        return;
    MultiPaneRectNotify record{};
    button->GetWidgetRect(&record.rect);
    // The host knows nothing of the bar's client coordinates, so the rectangle is sent in screen
    // coordinates.
    ClientToScreen(&record.rect);
    NotifyParent(NavBarNotifyMoreButton, record.hdr);
}

void MultiPaneCtrl::NavBar::OnToolTipNotify(UINT, NMHDR* header, LRESULT* result)
{
    auto& request = *reinterpret_cast<ToolTipGetTextNotify*>(header);
    POINT point = request.point;
    ScreenToClient(&point);
    const std::uint64_t widgetId = IsWindowVisible() ? HitTestWidget(point, TRUE) : NoId;
    *result = widgetId != NoId;
    // For the more button the subtraction 306 - 307 wraps to a huge number, which is no pane's id,
    // so no text is set. The text points into the pane's own title and holds until that title
    // changes or the pane goes.
    if (const Pane* pane = PaneOf(widgetId - NavButtonIds.firstWidget))
        request.text = pane->title.c_str();
}

}  // namespace Tarn::Mirel
