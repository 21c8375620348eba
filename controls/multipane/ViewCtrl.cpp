/*
 * Stacks the panes in a scrolling window, draws their title bars and handles their buttons and
 * splitters. RecalcLayout sets the scroll bar, computes the rectangles through PaneStack, stores
 * them in the pane records, places the widgets and then moves the pane windows. Painting, the
 * cursor and hit tests read those stored rectangles, so they depend on a layout having run. Button
 * clicks go to the owner as notifications, while a dragged splitter writes the new height into the
 * pane and lays out again.
 */
#include "controls/multipane/Child.h"
#include "controls/multipane/PaneStack.h"

#include "controls/BoundedLength.h"
#include "framework/windows/WindowTools.h"
#include "widgets/ButtonLooks.h"

#include <mirel/FontResource.h>
#include <mirel/SplitterWidget.h>

#include <algorithm>
#include <array>

namespace Tarn::Mirel {
namespace {

using Slots = MultiPaneSkinSlots;
using Pane = MultiPaneCtrl::Pane;

// A pane's id is added to both numbers: pane 3 has widgets 155, 206, 257 and 361. The first three
// ranges start 51 apart, so a pane id above 50 would run into the next kind of widget. Widget and
// resource ids have to move together when a range is changed.
constexpr PaneWidgetIds ExpandIds{152, 100};
constexpr PaneWidgetIds CollapseIds{203, 151};
constexpr PaneWidgetIds MinimizeIds{254, 202};
constexpr PaneWidgetIds SplitterIds{358, 306};
constexpr std::uint64_t SplitterSlotCount = 13;

constexpr int LineStep = 10;
/// Before a title's icon, and again after it.
constexpr int IconMargin = 5;

struct TitleSlots {
    std::uint64_t frame;
    std::uint64_t band;
    std::uint64_t textColor;
};

constexpr TitleSlots ExpandedSlots{Slots::ExpandedFrame, Slots::ExpandedTitle, Slots::ExpandedTextColor};
constexpr TitleSlots CollapsedSlots{Slots::CollapsedFrame, Slots::CollapsedTitle, Slots::CollapsedTextColor};

// A disabled pane hides its window though its state may still be expanded. ApplyState shows and
// hides the window by the same condition, so the two must agree.
bool ShowsWindow(const Pane& pane)
{
    return !pane.disabled && pane.state == MultiPaneCtrl::PaneExpanded;
}

bool ShowsTitle(const Pane& pane)
{
    return ShowsWindow(pane) || (!pane.disabled && pane.state == MultiPaneCtrl::PaneCollapsed);
}

void PlaceSplitter(SplitterWidget* splitter, Pane& pane, const PaneStack::Place& place, int fillHeight)
{
    // Cleared for hidden panes too, because splitterRect keeps its old value and SplitterAt relies
    // on this flag to ignore it.
    pane.splitterShown = splitter && ShowsWindow(pane) && pane.rule != MultiPaneCtrl::ResizeFixed;
    if (splitter)
        splitter->ShowWidget(pane.splitterShown);
    if (!pane.splitterShown)
        return;
    pane.splitterRect = place.splitter;
    splitter->SetWidgetRect(place.splitter);
    splitter->SetRange(BoundedLength(pane.min), pane.fill ? fillHeight : BoundedLength(pane.max));
    // The position is the pane's own height, without its share of spare height, because
    // StoreDraggedSize writes the splitter's value back as variableSize. A pane of 60 that is
    // stretched to 94 therefore has position 60.
    splitter->SetPos(place.ownHeight);
}

PaneStack::Item StackItemOf(const Pane& pane)
{
    using Kind = PaneStack::Kind;
    if (!ShowsWindow(pane))
        return {ShowsTitle(pane) ? Kind::Collapsed : Kind::Absent, 0};
    if (pane.rule == MultiPaneCtrl::ResizeFixed)
        return {Kind::Fixed, BoundedLength(pane.size)};
    return {Kind::Variable, BoundedLength(pane.variableSize)};
}

}  // namespace

/// Hands the panes and the owner's sizes to the arithmetic of the stack.
struct MultiPaneCtrl::ViewCtrl::Stacking {
    static PaneStack Of(ViewCtrl& view)
    {
        std::vector<PaneStack::Item> items;
        items.reserve(view.Panes().size());
        // Panes that show nothing are passed on as absent, so that there is one item per pane, in
        // the order in which PlacePanes walks them.
        for (const auto& [id, pane] : view.Panes())
            items.push_back(StackItemOf(pane));
        const Metrics& metrics = view.m_owner.m_metrics;
        return {view.ClientRect(),
                view.GetScrollPos(SB_VERT),
                {metrics.offset, metrics.gap, metrics.titleHeight},
                items};
    }
};

BEGIN_MESSAGE_MAP(MultiPaneCtrl::ViewCtrl, Child)
    ON_WM_VSCROLL()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

BEGIN_WIDGET_MAP(MultiPaneCtrl::ViewCtrl, SkinEngine)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, ExpandIds.firstWidget, ExpandIds.LastWidget(), OnExpandButton)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, CollapseIds.firstWidget, CollapseIds.LastWidget(),
                            OnCollapseButton)
    ON_WIDGET_COMMAND_RANGE(WidgetCmdClick, MinimizeIds.firstWidget, MinimizeIds.LastWidget(),
                            OnMinimizeButton)
    ON_WIDGET_NOTIFY_RANGE(SplitterNotifyMoving, SplitterIds.firstWidget, SplitterIds.LastWidget(),
                           OnSplitterMoving)
    ON_WIDGET_NOTIFY_RANGE(SplitterNotifyMoved, SplitterIds.firstWidget, SplitterIds.LastWidget(),
                           OnSplitterMoved)
END_WIDGET_MAP()

MultiPaneCtrl::ViewCtrl::ViewCtrl(MultiPaneCtrl* owner)
    : Child(L"Mirel - MultiPaneCtrl::ViewCtrl", owner, Slots::Background)
{}

// The four widget ids of the pane must all be free, or AddPane refuses it.
bool MultiPaneCtrl::ViewCtrl::HasRoomFor(std::uint64_t paneId) const
{
    return std::ranges::none_of(std::array{ExpandIds, CollapseIds, MinimizeIds, SplitterIds},
                                [&](PaneWidgetIds ids) { return GetWidget(ids.firstWidget + paneId); });
}

void MultiPaneCtrl::ViewCtrl::AddWidgetsOf(Pane& pane)
{
    Parts::Add(*this, pane.expandButton, ExpandIds, pane.id, ButtonLooksFrom(Slots::ExpandButton));
    Parts::Add(*this, pane.collapseButton, CollapseIds, pane.id, ButtonLooksFrom(Slots::CollapseButton));
    Parts::Add(*this, pane.minimizeButton, MinimizeIds, pane.id, ButtonLooksFrom(Slots::MinimizeButton));

    std::vector<SlotCopy> splitterSlots;
    // The splitter's slots are one run in the owner's skin: slot 2 of the copy comes from
    // Slots::Splitter + 2.
    for (std::uint64_t slot = 0; slot < SplitterSlotCount; ++slot)
        splitterSlots.push_back({Slots::Splitter + slot, slot});
    Parts::Add(*this, pane.splitter, SplitterIds, pane.id, splitterSlots);
}

void MultiPaneCtrl::ViewCtrl::RemoveWidgetsOf(const Pane& pane)
{
    Parts::Remove(*this, pane.expandButton);
    Parts::Remove(*this, pane.collapseButton);
    Parts::Remove(*this, pane.minimizeButton);
    Parts::Remove(*this, pane.splitter);
}

void MultiPaneCtrl::ViewCtrl::RelinkWidgets()
{
    for (auto& [id, pane] : Panes()) {
        Relink(*this, pane.expandButton);
        Relink(*this, pane.collapseButton);
        Relink(*this, pane.minimizeButton);
        Relink(*this, pane.splitter);
    }
}

// A pane no higher than its title bar gives an empty rectangle, which ExcludeCovered has to skip.
CRect MultiPaneCtrl::ViewCtrl::ContentOf(const Pane& pane) const
{
    CRect content = pane.rect;
    content.top += m_owner.m_metrics.titleHeight;
    return content;
}

void MultiPaneCtrl::ViewCtrl::RecalcLayout(int redraw)
{
    if (ClientRect().IsRectEmpty())
        return;
    const LifeWatch self(*this);
    // The bar goes first, because it decides the width and limits the position.
    UpdateScrollBar();
    if (!self)
        return;
    PlacePanes();
    MovePaneWindows();
    if (self)
        Refresh(redraw);
}

void MultiPaneCtrl::ViewCtrl::UpdateScrollBar()
{
    SCROLLINFO bar{};
    bar.fMask = SIF_RANGE | SIF_PAGE;
    // The range is the height of the stack and the page that of the client area, so Windows limits
    // the position itself: with an extent of 500 and a height of 200, it ends at 301.
    bar.nMax = std::max(Stacking::Of(*this).Extent(), 0);
    bar.nPage = static_cast<UINT>(ClientRect().Height());
    SetScrollInfo(SB_VERT, &bar, TRUE);
}

void MultiPaneCtrl::ViewCtrl::PlacePanes()
{
    // Computed anew and not taken over from UpdateScrollBar, because setting the bar may have
    // changed the client width and the scroll position.
    const PaneStack stack = Stacking::Of(*this);
    auto place = stack.Places().begin();
    for (auto& [id, pane] : Panes()) {
        // A pane without a title keeps its last rectangle, so code that reads rect must ask
        // ShowsTitle or ShowsWindow first.
        if (ShowsTitle(pane))
            pane.rect = place->pane;
        PlaceTitleButtons(pane);
        PlaceSplitter(FindPart(*this, pane.splitter), pane, *place, stack.FillHeight());
        ++place;
    }
}

// The buttons share one right edge, which works because ShowButtons shows at most one of them.
// With a right edge of 300, a margin of 5 and a collapse width of 16, that button spans 279 to
// 295.
void MultiPaneCtrl::ViewCtrl::PlaceTitleButtons(const Pane& pane) const
{
    const Metrics& metrics = m_owner.m_metrics;
    const int right = pane.rect.right - metrics.titleRightMargin;
    const auto place = [&](const PaneWidget<ButtonWidget>& part, int width) {
        if (ButtonWidget* button = FindPart(*this, part))
            button->SetWidgetRect({right - width, pane.rect.top, right, pane.rect.top + metrics.titleHeight});
    };
    place(pane.minimizeButton, 0);
    place(pane.collapseButton, metrics.collapseWidth);
    place(pane.expandButton, metrics.expandWidth);
}

void MultiPaneCtrl::ViewCtrl::MovePaneWindows()
{
    const LifeWatch self(*this);
    // Moving a window sends messages whose handlers may add or remove panes, so each pane is
    // looked up by id; an iterator into the map could become invalid.
    for (std::uint64_t id = 0; self && id <= MaxPaneId; ++id) {
        const Pane* pane = PaneOf(id);
        if (!pane || !ShowsWindow(*pane))
            continue;
        const CRect content = ContentOf(*pane);
        ::MoveWindow(pane->handle, content.left, content.top, content.Width(), content.Height(), TRUE);
    }
}

void MultiPaneCtrl::ViewCtrl::ExcludeCovered(CDC& dc)
{
    for (const auto& [id, pane] : Panes()) {
        // Cuts the pane windows out of the clip region, so that drawing in the view does not paint
        // over them and make them flicker.
        if (const CRect content = ContentOf(pane); ShowsWindow(pane) && !content.IsRectEmpty())
            dc.ExcludeClipRect(&content);
    }
}

void MultiPaneCtrl::ViewCtrl::DrawContent(CDC& dc)
{
    for (const auto& [id, pane] : Panes()) {
        if (ShowsTitle(pane))
            DrawTitle(dc, pane);
    }
}

void MultiPaneCtrl::ViewCtrl::DrawTitle(CDC& dc, const Pane& pane)
{
    SkinResource* skin = OwnerSkin();
    // DrawContent passes on panes that show a title, so one that is not expanded is collapsed
    // here.
    const TitleSlots& slots = pane.state == PaneExpanded ? ExpandedSlots : CollapsedSlots;
    DrawSlot(dc, skin, slots.frame, pane.rect);

    CRect band = pane.rect;
    // The band lies inside the frame's left, right and top borders, and its height comes from the
    // metrics, not from the image.
    band.left += skin->GetImageWidth(slots.frame, SkinImage::PosLeft);
    band.right -= skin->GetImageWidth(slots.frame, SkinImage::PosRight);
    band.top += skin->GetImageHeight(slots.frame, SkinImage::PosTop);
    band.bottom = band.top + m_owner.m_metrics.titleHeight;
    DrawSlot(dc, skin, slots.band, band);

    // With an icon 16 wide and high in a band 24 high, the icon starts 5 from the left and 4 from
    // the top, and the title begins at 26.
    const CSize icon = ImageSize(skin, Slots::Icon + pane.icon);
    const CPoint iconCorner(band.left + IconMargin, band.top + (band.Height() - icon.cy) / 2);
    DrawSlot(dc, skin, Slots::Icon + pane.icon, {iconCorner, icon});

    band.left += icon.cx + 2 * IconMargin;
    const FontResource* fonts = m_owner.GetFontResource();
    DrawLabel(dc, fonts ? fonts->GetFont(TextFontSlot) : nullptr, ColorOr(skin, slots.textColor), pane.title,
              band, DT_SINGLELINE | DT_VCENTER);
}

void MultiPaneCtrl::ViewCtrl::OnVScroll(UINT code, UINT thumb, CScrollBar*)
{
    SCROLLINFO bar{};
    GetScrollInfo(SB_VERT, &bar);
    // The lower bound is applied last, so the result is 0 even if the limit were below it. The
    // layout that follows reads the position back from the bar, so it must be set first.
    SetScrollPos(SB_VERT,
                 std::max(std::min(ScrollTarget(bar, code, thumb, LineStep), GetScrollLimit(SB_VERT)), 0),
                 TRUE);
    RecalcLayout(TRUE);
}

BOOL MultiPaneCtrl::ViewCtrl::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    // WM_SETCURSOR carries no coordinates, so the position is asked for separately.
    CPoint point = CursorPosition();
    ScreenToClient(&point);
    const SplitterWidget* splitter = SplitterAt(point);
    // The hit-test codes from HTLEFT to HTBOTTOMRIGHT are the window's sizing borders, which keep
    // their default cursors.
    const bool onBorder = hitTest >= HTLEFT && hitTest <= HTBOTTOMRIGHT;
    if (onBorder || !splitter)
        return Child::OnSetCursor(window, hitTest, message);
    ::SetCursor(::LoadCursor(nullptr, splitter->HitTestSnap(point) ? IDC_HAND : IDC_SIZENS));
    return TRUE;
}

// Returns null as well if the host has replaced the splitter by a widget of another class, and the
// default cursor then applies.
const SplitterWidget* MultiPaneCtrl::ViewCtrl::SplitterAt(CPoint point) const
{
    for (const auto& [id, pane] : Panes()) {
        if (pane.splitterShown && ::PtInRect(&pane.splitterRect, point))
            return FindPart(*this, pane.splitter);
    }
    return nullptr;
}

void MultiPaneCtrl::ViewCtrl::OnExpandButton(std::uint32_t widgetId)
{
    // The message map limits the id to this kind's range, so the difference is the pane's id:
    // widget 155 gives pane 3.
    NotifyOwner(ViewNotifyExpand, widgetId - ExpandIds.firstWidget);
}

void MultiPaneCtrl::ViewCtrl::OnCollapseButton(std::uint32_t widgetId)
{
    NotifyOwner(ViewNotifyCollapse, widgetId - CollapseIds.firstWidget);
}

void MultiPaneCtrl::ViewCtrl::OnMinimizeButton(std::uint32_t widgetId)
{
    NotifyOwner(ViewNotifyMinimize, widgetId - MinimizeIds.firstWidget);
}

// Returns the pane whose height was stored, or null if the sender is no splitter or its pane is
// gone. The value is not checked against min and max here, since PlaceSplitter gave them to the
// splitter as its range.
const Pane* MultiPaneCtrl::ViewCtrl::StoreDraggedSize(const tagNotifyMsgHdr& header)
{
    // Another widget in a splitter's place sends a record of its own.
    if (!dynamic_cast<const SplitterWidget*>(GetWidget(header.widgetId)))
        return nullptr;
    Pane* pane = PaneOf(header.widgetId - SplitterIds.firstWidget);
    // In a very low view the range of a filling pane ends below 0.
    if (pane)
        pane->variableSize = std::max(reinterpret_cast<const WidgetValueNotify&>(header).value, 0);
    return pane;
}

void MultiPaneCtrl::ViewCtrl::OnSplitterMoving(tagNotifyMsgHdr* header, std::int64_t*)
{
    // During the drag the panes follow at once, but the host is not told until OnSplitterMoved.
    StoreDraggedSize(*header);
    RecalcLayout(TRUE);
}

void MultiPaneCtrl::ViewCtrl::OnSplitterMoved(tagNotifyMsgHdr* header, std::int64_t*)
{
    const LifeWatch self(*this);
    // The size is stored before the host is told, so a host that queries or changes the pane meets
    // the new height. The layout comes after, and picks up what the host changed.
    if (const Pane* pane = StoreDraggedSize(*header))
        m_owner.SendNotifyPaneSplitter(static_cast<UINT>(SplitterNotifyMoved), pane->id, pane->variableSize);
    if (self)
        RecalcLayout(TRUE);
}

}  // namespace Tarn::Mirel
