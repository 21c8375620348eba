/*
 * Drives a control that stacks panes, using windows and mouse gestures in a host window, and
 * checks its layout, its drawn colours and the notifications that the parent receives. The
 * fixture's Create puts a fresh control into the host, Add answers the control's request for a
 * pane's window, and the tests then read back states, rectangles and pixels. Create must run
 * before Add can succeed, and a test's own notification handler must be set after Add, which
 * clears it. The parameterized suites remove or replace the control's widgets from outside and
 * check who owns what afterwards. The last tests end windows, panes or the control during
 * callbacks and pass in extreme sizes.
 */
#include "support/BareApp.h"
#include "support/HeapUse.h"
#include "support/WindowTest.h"

#include <mirel/ButtonWidget.h>
#include <mirel/LabelWidget.h>
#include <mirel/MultiPaneCtrl.h>
#include <mirel/SliderWidget.h>
#include <mirel/SplitterWidget.h>
#include <mirel/ToolTipCtrl.h>

#include <climits>

namespace Tarn::Testing {
namespace {

using namespace Mirel;
using Slots = MultiPaneSkinSlots;
using State = MultiPaneCtrl::PaneState;
using enum MultiPaneCtrl::PaneState;
using enum MultiPaneCtrl::ResizeRule;
using testing::Contains;
using testing::Not;

// The control lies in the host's corner. Its title bars are 20 high, and its nav bar 30.
const CRect Place(0, 0, 200, 330);
// With Create's title settings the collapse button covers x 180 to 198 and the expand button 182
// to 198, both ending 2 before the right edge at 200. So x 190 hits whichever is shown, as long as
// no scroll bar narrows the view.
const CPoint FirstTitleButton(190, 10);
// The more button is 10 by 16, ends 1 before the right edge and is centred in the bar that starts
// at y 300. It therefore covers x 189 to 199 and y 307 to 323.
const CPoint MoreButton(195, 315);
// The nav button beside the more button covers x 165 to 189. With panes 1 and 2 listed it is pane
// 2's, and pane 1's lies to its left, from 141.
const CPoint LastNavButton(180, 315);
// Far from the control, so that moving here ends a hover before pixels are compared.
const CPoint Outside(500, 500);

/// A pane's window, which can act when the control moves or hides it.
class PaneWindow : public CWnd {
public:
    // Runs at most once for each assignment, at the next WM_WINDOWPOSCHANGED.
    std::function<void()> onChange;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The callback is taken out of the member before it runs, so a position change that it
        // causes itself doesn't call it again. It may destroy the window but must leave this
        // object alive, because the message still goes on to CWnd::WindowProc.
        if (message == WM_WINDOWPOSCHANGED && onChange)
            std::exchange(onChange, nullptr)();
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

/// A host's class that uses the protected operations.
class DerivedPanes : public MultiPaneCtrl {
public:
    using MultiPaneCtrl::GetPane;

    // While this is false, WM_MOUSEWHEEL takes the base class's path and OnMouseWheel isn't called
    // from here.
    bool routesWheel = false;
    // Each entry packs the request code in its low word and a 16-bit position in its high word.
    std::vector<WPARAM> scrollRequests;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_VSCROLL)
            scrollRequests.push_back(wParam);
        // The key flags are passed as 0. The direct return keeps the base class from handling the
        // same message again.
        if (message == WM_MOUSEWHEEL && routesWheel)
            return OnMouseWheel(0, GET_WHEEL_DELTA_WPARAM(wParam), CPoint(lParam));
        return MultiPaneCtrl::WindowProc(message, wParam, lParam);
    }
};

// Holds one control at a time and the objects for its panes' windows. Positions are in the host's
// client coordinates. The view shares them while it starts at the host's corner, but a bottom nav
// bar starts at y 300, so a widget at 5 in the bar is at 305 in the host.
class MultiPaneTest : public WindowTest {
protected:
    MultiPaneTest()
    {
        // Filled slots are recognised later by SlotColor(slot), which is how Drawn finds a part in
        // a snapshot. Each button owns a block of slots, addressed as the button's slot plus an
        // offset from MultiPaneButtonSlots.
        skin.FillRange(Slots::Background, Slots::CollapsedTextColor);
        skin.FillRange(Slots::NavBackground, Slots::NavButtonDisabled).Fill({Slots::Splitter});
        for (const auto button :
             {Slots::ExpandButton, Slots::CollapseButton, Slots::MinimizeButton, Slots::MoreButton})
            skin.FillRange(button, button + MultiPaneButtonSlots::BackgroundDisabled);
    }

    // May be called again within a test: the new object is built first, then the assignment
    // deletes the former control. The objects in `windows` stay, and Add gives them new handles. A
    // failed assertion here leaves only this function, not the test that called it.
    void Create(DWORD style = 0)
    {
        panes = std::make_unique<DerivedPanes>();
        ASSERT_TRUE(panes->Create(ChildWindowStyle | style, 9, &host, Place, skin, nullptr));
        // The heights of 1 for the expand and collapse buttons don't show: DrawsEachSlotInItsPlace
        // finds both as high as the title.
        panes->SetTitleSize(20, {0, 0, 2, 0}, {16, 1}, {18, 1}, {30, 30});
        panes->SetNavBarSize(30, {0, 0, 1, 0}, {24, 20}, {10, 16});
    }

    // Supplies the pane's window from inside the notification that AddPane sends to the parent.
    // The size includes the title, so a first pane of 100 has its window from y 20 to 100. The
    // size bounds are 40 and 250, and the id also selects the icon. Returns what AddPane returned,
    // which is 0 for a refused pane.
    int Add(std::uint64_t id, std::uint64_t size, State state = PaneExpanded,
            MultiPaneCtrl::ResizeRule rule = ResizeFixed, int fill = FALSE)
    {
        host.onNotify = [&](NMHDR& header) {
            auto& request = RecordOf<MultiPaneGetPaneWndNotify>(header);
            // `nextWindow` serves a single request and is cleared as it is taken. Otherwise the
            // map makes the object on first use, and its address stays valid when more panes
            // follow, because std::map doesn't move its elements.
            CWnd& window = nextWindow ? *std::exchange(nextWindow, nullptr) : windows[request.paneId];
            // The object may still have the window of a pane from an earlier round, and
            // CWnd::Create needs an object without a handle.
            window.DestroyWindow();
            window.Create(nullptr, nullptr, request.state == PaneExpanded ? WS_VISIBLE : 0, request.rect,
                          request.parent, request.controlId);
            // The window goes back to the control through the record. When the parent leaves it
            // unset, AddPane fails.
            request.window = &window;
            // Runs while AddPane is still in progress, which lets a test change the control's
            // windows between the request and the making of the pane's widgets.
            if (whileAsked)
                whileAsked(request.paneId);
            return 0;
        };
        const int added = panes->AddPane(id, id, L"HHH", size, rule, 40, 250, fill, state);
        // Dropping the handler and the recorded events leaves a test with only what it causes
        // afterwards.
        host.onNotify = nullptr;
        host.ForgetEvents();
        return added;
    }

    State StateOf(std::uint64_t id) const
    {
        State state{};
        panes->GetPaneState(id, state);
        return state;
    }

    // Converts from screen to host coordinates, so windows at different depths, such as a pane's
    // window and the nav bar, can be compared directly.
    CRect RectOf(const CWnd& window) const
    {
        CRect rect;
        window.GetWindowRect(&rect);
        host.ScreenToClient(&rect);
        return rect;
    }

    // The result of GetDlgItem is dereferenced unchecked, so the control must have its window.
    CWnd& View() const { return *panes->GetDlgItem(MultiPaneCtrl::ViewId); }
    CWnd& NavBar() const { return *panes->GetDlgItem(MultiPaneCtrl::NavBarId); }

    // Gives the bounds of the slot's colour in a new snapshot. Tests take an empty rectangle to
    // mean that the part isn't drawn at all. The pointer is moved away first, so that no button is
    // drawn as hovered.
    CRect Drawn(std::uint64_t slot)
    {
        mouse.MoveTo(Outside);
        return Snap().Bounds(SlotColor(slot));
    }

    /// What the host also does when Add asks it for a pane's window.
    std::function<void(std::uint64_t paneId)> whileAsked;
    /// The object that Add makes the next pane's window in, in place of one of `windows`.
    CWnd* nextWindow = nullptr;
    // Declared before `panes` and so destroyed after it: the control goes while the objects of its
    // panes' windows still exist.
    std::map<std::uint64_t, PaneWindow> windows;
    // Starts as an object without a window, so that a test can try AddPane before Create.
    std::unique_ptr<DerivedPanes> panes = std::make_unique<DerivedPanes>();
};

TEST_F(MultiPaneTest, AddPaneNeedsAFreeIdAndAWindowFromTheParent)
{
    EXPECT_FALSE(Add(0, 100)) << "not created";
    Create();
    // No handler is set here, so the parent is asked once, gives no window, and the half-made pane
    // must not remain.
    EXPECT_FALSE(panes->AddPane(1, 0, L"", 100, ResizeFixed, 0, 0, FALSE, PaneExpanded));
    EXPECT_THAT(host.notifications, ElementsAre(Event{9, MultiPaneNotifyGetPaneWnd}));
    EXPECT_FALSE(panes->IsExistPane(1));

    // Pane 50 is added first but lies below pane 0, since the stack is ordered by id. Pane 0
    // covers y 0 to 100 and pane 50 covers 100 to 160, each with its window 20 further down. Id 51
    // is beyond the highest id, and the second 0 is a duplicate.
    EXPECT_TRUE(Add(50, 60));
    EXPECT_TRUE(Add(0, 100));
    EXPECT_FALSE(Add(0, 100));
    EXPECT_FALSE(Add(51, 100));
    EXPECT_EQ(panes->GetPaneWnd(50), &windows[50]);
    // Pane windows are numbered from 101, so pane 50 gets 101 + 50 = 151, just before the expand
    // buttons begin at 152.
    EXPECT_EQ(windows[50].GetDlgCtrlID(), 151);
    EXPECT_EQ(RectOf(windows[0]), CRect(0, 20, 200, 100));
    EXPECT_EQ(RectOf(windows[50]), CRect(0, 120, 200, 160));
}

TEST_F(MultiPaneTest, TheStylePlacesTheViewAndTheNavBar)
{
    // None of the cases has a pane. A bar at the bottom keeps its 30 pixels even so, while a bar
    // at the top without MultiPaneStyleNavAll gets an empty rectangle and leaves the view the
    // whole control.
    const struct {
        DWORD style;
        CRect view;
        CRect navBar;
    } cases[] = {{0, {0, 0, 200, 300}, {0, 300, 200, 330}},
                 {MultiPaneStyleNavTop | MultiPaneStyleNavAll, {0, 30, 200, 330}, {0, 0, 200, 30}},
                 {MultiPaneStyleNavTop, Place, {0, 0, 0, 0}}};
    for (const auto& [style, view, navBar] : cases) {
        Create(style);
        EXPECT_EQ(RectOf(View()), view) << style;
        EXPECT_EQ(RectOf(NavBar()), navBar) << style;
    }
}

TEST_F(MultiPaneTest, DrawsEachSlotInItsPlace)
{
    // The frame is 3 thick, so the title's own colour starts at (4 + 3, 6 + 3) = (7, 9).
    skin.Box({Slots::ExpandedFrame}, 3).Picture({Slots::Icon}, {8, 8}).Picture({Slots::Icon + 3}, {6, 6});
    Create();
    // The margins move the stack to x 4 to 192 and y 6, and 5 pixels separate the panes. Pane 0
    // covers 6 to 106, so pane 2's title starts at 111. The collapse button ends at 192 - 2 = 190
    // and starts 18 earlier, at 172.
    panes->SetOffset({4, 6, 8, 0}, 5);
    Add(0, 100);
    Add(2, 100, PaneCollapsed);
    Add(3, 100, PaneMinimized);

    EXPECT_EQ(Drawn(Slots::ExpandedFrame), CRect(4, 6, 192, 26));
    EXPECT_EQ(Drawn(Slots::ExpandedTitle).TopLeft(), CPoint(7, 9));
    EXPECT_EQ(Drawn(Slots::Icon), CRect(12, 15, 20, 23));
    EXPECT_NEAR(Drawn(Slots::ExpandedTextColor).left, 26, 1);
    EXPECT_EQ(Drawn(Slots::CollapseButton), CRect(172, 6, 190, 26));
    EXPECT_EQ(Drawn(Slots::CollapsedTitle), CRect(4, 111, 192, 131));
    EXPECT_EQ(Drawn(Slots::ExpandButton), CRect(174, 111, 190, 131));
    // Nothing shows a minimize button by default, although the skin has images for it.
    EXPECT_TRUE(Drawn(Slots::MinimizeButton).IsRectEmpty());

    EXPECT_EQ(Drawn(Slots::NavBackground), CRect(0, 300, 200, 330));
    EXPECT_EQ(Drawn(Slots::MoreButton), CRect(189, 307, 199, 323));
    EXPECT_EQ(Drawn(Slots::NavButton), CRect(165, 305, 189, 325));
    EXPECT_EQ(Drawn(Slots::Icon + 3).Size(), CSize(6, 6));
}

TEST_F(MultiPaneTest, TitleButtonsCollapseAndExpandUnlessTheParentForbidsIt)
{
    Create();
    Add(7, 100);
    std::vector<std::pair<State, State>> wantedAndPresent;
    // Reading the state inside the handler shows when the change takes effect: at the first
    // notification the pane still has its old state, at the second it has the wanted one.
    host.onNotify = [&](NMHDR& header) {
        const auto& record = RecordOf<MultiPaneStateNotify>(header);
        wantedAndPresent.emplace_back(record.state, StateOf(record.paneId));
        return 0;
    };
    mouse.Click(FirstTitleButton);
    EXPECT_THAT(host.Notifications(), ElementsAre(MultiPaneNotifyStateChanging, MultiPaneNotifyStateChanged));
    EXPECT_THAT(wantedAndPresent,
                ElementsAre(std::pair(PaneCollapsed, PaneExpanded), std::pair(PaneCollapsed, PaneCollapsed)));
    EXPECT_FALSE(windows[7].IsWindowVisible());

    mouse.Click(FirstTitleButton);
    EXPECT_TRUE(windows[7].IsWindowVisible());

    host.ForgetEvents();
    // A nonzero answer to the first notification stops the change, so the second is never sent and
    // the pane stays expanded.
    host.onNotify = [](NMHDR&) { return 1; };
    mouse.Click(FirstTitleButton);
    EXPECT_THAT(host.Notifications(), ElementsAre(MultiPaneNotifyStateChanging));
    EXPECT_EQ(StateOf(7), PaneExpanded);
}

TEST_F(MultiPaneTest, AMinimizeButtonThatTheHostBringsOutWorks)
{
    Create();
    Add(7, 100);
    // The button exists but is hidden, and GetPane lets a host place and show it. The control
    // recognises the click by the widget, wherever the host has put it.
    ButtonWidget& button = *panes->GetPane(7)->minimizeButton.widget;
    button.SetWidgetRect(CRect(100, 0, 120, 20));
    button.ShowWidget(TRUE);
    host.onNotify = [](NMHDR& header) {
        EXPECT_EQ(RecordOf<MultiPaneStateNotify>(header).state, PaneMinimized);
        return 0;
    };
    mouse.Click({110, 10});
    EXPECT_THAT(host.Notifications(), ElementsAre(MultiPaneNotifyStateChanging, MultiPaneNotifyStateChanged));
    EXPECT_EQ(StateOf(7), PaneMinimized);
}

TEST_F(MultiPaneTest, TheWheelCountsOnlyWhereADerivedClassRoutesIt)
{
    Create();
    panes->SetFocus();
    mouse.Wheel(MoreButton, -1);
    EXPECT_THAT(panes->scrollRequests, IsEmpty());

    panes->routesWheel = true;
    panes->SetScrollRange(SB_VERT, 0, 100000);
    // A wheel event moves the position by 10 whatever its number of notches, so 50 becomes 60 for
    // -3. Results are kept between 0 and 65535: 5 - 10 gives 0, and 70000 + 10 gives 65535,
    // because a thumb position has only 16 bits in the message.
    const struct {
        int position, notches, requested;
    } cases[] = {{50, -3, 60}, {50, 1, 40}, {5, 1, 0}, {70000, -1, 65535}};
    for (const auto& [position, notches, requested] : cases) {
        panes->SetScrollPos(SB_VERT, position);
        mouse.Wheel(notches);
        // Taking the list out empties it for the next case.
        EXPECT_THAT(std::exchange(panes->scrollRequests, {}),
                    ElementsAre(MAKEWPARAM(SB_THUMBPOSITION, requested)));
    }
}

TEST_F(MultiPaneTest, ANavButtonChangesTheStateByTheStyle)
{
    // Without MultiPaneStyleNavAll a click brings a minimized pane back expanded. With it,
    // expanded and collapsed alternate, and a minimized pane becomes collapsed. The last case
    // keeps its state under MultiPaneStyleNoExpand, yet both notifications are still sent.
    const struct {
        DWORD style;
        State before;
        State after;
    } cases[] = {{0, PaneMinimized, PaneExpanded},
                 {MultiPaneStyleNavAll, PaneExpanded, PaneCollapsed},
                 {MultiPaneStyleNavAll, PaneCollapsed, PaneExpanded},
                 {MultiPaneStyleNavAll, PaneMinimized, PaneCollapsed},
                 {MultiPaneStyleNavAll | MultiPaneStyleNoExpand, PaneExpanded, PaneExpanded}};
    for (const auto& [style, before, after] : cases) {
        SCOPED_TRACE(testing::Message() << "style " << style << ", state " << before);
        Create(style);
        Add(4, 100, before);
        mouse.Click(LastNavButton);
        EXPECT_EQ(StateOf(4), after);
        EXPECT_THAT(host.Notifications(),
                    ElementsAre(MultiPaneNotifyStateChanging, MultiPaneNotifyStateChanged));

        mouse.MoveTo(Outside);
        // With style 0 the pane loses its nav button once it is expanded, so the bar's background
        // shows there. With MultiPaneStyleNavAll the button stays and shows by its colour whether
        // the pane is expanded.
        const std::uint64_t listed = after == PaneExpanded ? Slots::NavButtonSticky : Slots::NavButton;
        EXPECT_EQ(PixelAt(LastNavButton), SlotColor(style ? listed : Slots::NavBackground));
    }
}

TEST_F(MultiPaneTest, StylesRefuseStatesButEnablingAlwaysRestoresThem)
{
    Create(MultiPaneStyleNoExpand | MultiPaneStyleNoMinimize);
    Add(1, 100, PaneCollapsed);
    Add(2, 100, PaneMinimized);
    // Disables both panes, then enables them again. Enabling has to bring back the collapsed and
    // the minimized state although the styles refuse a normal change.
    for (const int disable : {TRUE, FALSE}) {
        panes->DisablePane(1, disable);
        panes->DisablePane(2, disable);
    }
    EXPECT_EQ(StateOf(1), PaneCollapsed);
    EXPECT_EQ(StateOf(2), PaneMinimized);

    // Under these styles an expanded pane can't be collapsed, but a collapsed one can still be
    // expanded by a call. Changes made through methods send no notifications, unlike those made by
    // clicks.
    EXPECT_FALSE(panes->MinimizePane(2, FALSE));
    EXPECT_TRUE(panes->ExpandPane(1, TRUE));
    EXPECT_FALSE(panes->ExpandPane(1, FALSE));
    EXPECT_TRUE(Drawn(Slots::CollapseButton).IsRectEmpty());
    EXPECT_THAT(host.notifications, IsEmpty());
}

TEST_F(MultiPaneTest, ADisabledPaneLeavesNothingInTheView)
{
    skin.Picture({Slots::IconDisabled + 1}, {8, 8});
    Create(MultiPaneStyleNavAll);
    Add(1, 100, PaneExpanded, ResizeVariable);
    Add(2, 60);
    const Snapshot before = Snap();

    // The value passed is kept as given, so IsDisabledPane returns 5 and not just TRUE.
    EXPECT_TRUE(panes->DisablePane(1, 5));
    EXPECT_EQ(panes->IsDisabledPane(1), 5);
    EXPECT_FALSE(panes->ExpandPane(1, FALSE));
    EXPECT_FALSE(windows[1].IsWindowVisible());
    EXPECT_EQ(RectOf(windows[2]).top, 20);
    EXPECT_TRUE(Drawn(Slots::Splitter).IsRectEmpty());
    // Pane 1's nav button stays, in its disabled look. Its 8 by 8 icon is centred in the 24 by 20
    // button: 141 + 8 = 149 and 305 + 6 = 311.
    EXPECT_EQ(Drawn(Slots::NavButtonDisabled), CRect(141, 305, 165, 325));
    EXPECT_EQ(Drawn(Slots::IconDisabled + 1), CRect(149, 311, 157, 319));

    panes->DisablePane(1, FALSE);
    EXPECT_TRUE(windows[1].IsWindowVisible());
    // Only the title's strip and the splitter are compared with the first snapshot.
    EXPECT_EQ(Snap().Crop({0, 0, 200, 20}), before.Crop({0, 0, 200, 20}));
    EXPECT_EQ(Drawn(Slots::Splitter), CRect(before.Bounds(SlotColor(Slots::Splitter))));
}

TEST_F(MultiPaneTest, ARemovedPaneLeavesNothingBehindAndItsIdIsFree)
{
    Create(MultiPaneStyleNavAll);
    const Snapshot empty = Snap();
    // Covers a full life of a pane: a click collapses it, and it is expanded again so that it is
    // removed with its window and splitter showing.
    const auto addAndRemove = [&] {
        EXPECT_TRUE(Add(1, 100, PaneExpanded, ResizeVariable));
        mouse.Click(FirstTitleButton);
        EXPECT_EQ(StateOf(1), PaneCollapsed);
        panes->ExpandPane(1, TRUE);
        panes->RemoveAllPanes();
    };
    EXPECT_EQ(GdiObjectsLeakedBy(addAndRemove), 0);
    EXPECT_FALSE(panes->RemovePane(1));
    // Removing the pane hides the host's window but doesn't take the object from the host.
    EXPECT_FALSE(windows[1].IsWindowVisible());
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(Snap(), empty);
}

TEST_F(MultiPaneTest, SizesKeepToTheirBounds)
{
    Create();
    Add(0, 1000);  // Leaves no height to share.
    Add(1, 100);
    Add(2, 100, PaneExpanded, ResizeVariable, TRUE);
    // The window lacks the title, so 20 is added to get the pane's height.
    const auto heightOf = [&](std::uint64_t id) { return RectOf(windows[id]).Height() + 20; };

    EXPECT_FALSE(panes->RestorePaneHeight(1, 70));
    // Pane 1 is held to the bounds that Add passes: 10 becomes 40, and 900 becomes 250.
    panes->SetPaneVariableSize(1, 10);
    EXPECT_EQ(heightOf(1), 40);
    EXPECT_TRUE(panes->RestorePaneHeight(1, 900));
    EXPECT_EQ(heightOf(1), 250);
    // Pane 2 is variable and fills, and its height isn't held to those bounds: both 900 and 30 are
    // taken as they are.
    panes->SetPaneVariableSize(2, 900);
    EXPECT_EQ(heightOf(2), 900);
    panes->SetPaneSize(2, 30);
    EXPECT_EQ(heightOf(2), 30);
    EXPECT_FALSE(panes->RestorePaneHeight(2, 70));
}

TEST_F(MultiPaneTest, DraggingASplitterResizesLiveAndReportsOnce)
{
    Create();
    Add(3, 100, PaneExpanded, ResizeVariable, TRUE);
    Add(4, 400);
    MultiPaneSplitterNotify report{};
    host.onNotify = [&](NMHDR& header) {
        report = RecordOf<MultiPaneSplitterNotify>(header);
        return 0;
    };

    // Pane 3 ends at y 100 and its splitter lies just below, so y 102 grabs it. Moving 50 down
    // gives 150 at once, while the parent hears nothing until the button is released.
    mouse.MoveTo({50, 102});
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_SIZENS));
    mouse.Press();
    mouse.MoveTo({50, 152});
    EXPECT_EQ(RectOf(windows[3]).bottom, 150);
    EXPECT_THAT(host.notifications, IsEmpty());

    // A release far below the view is cut back: the pane gets 294 of the view's 300. That is above
    // the 250 given by Add, which doesn't limit this variable pane.
    mouse.Release({50, 500});
    EXPECT_THAT(host.Notifications(), ElementsAre(MultiPaneNotifySplitter));
    EXPECT_EQ(static_cast<int>(report.code), SplitterNotifyMoved);
    EXPECT_EQ(report.paneId, 3U);
    EXPECT_EQ(report.size, 294U);
}

TEST_F(MultiPaneTest, AHighStackScrollsAndComesBackWhenItFits)
{
    Create();
    Add(0, 400);
    Add(1, 400);
    EXPECT_EQ(RectOf(windows[0]).right, 200 - ::GetSystemMetrics(SM_CXVSCROLL));
    // An unscrolled first window starts at y 20, so the distance it has moved up from there is the
    // scroll position.
    const auto position = [&] { return 20 - RectOf(windows[0]).top; };

    // The steps build on each other. A line is 10 and a page is the view's 300, while SB_TOP
    // changes nothing. The last request is limited to 800 - 300 + 1 = 501. Its 40000 doesn't fit a
    // signed 16-bit number, so the position must be read as unsigned.
    const std::pair<WPARAM, int> steps[] = {{SB_LINEUP, 0},     {SB_LINEDOWN, 10},
                                            {SB_PAGEDOWN, 310}, {SB_TOP, 310},
                                            {SB_PAGEUP, 10},    {MAKEWPARAM(SB_THUMBTRACK, 40000), 501}};
    for (const auto& [request, expected] : steps) {
        View().SendMessage(WM_VSCROLL, request);
        EXPECT_EQ(position(), expected) << request;
    }

    // Collapsing pane 1 leaves a stack of 400 + 20, so the position drops to the new limit, 420 -
    // 300 + 1 = 121.
    panes->ExpandPane(1, FALSE);
    EXPECT_EQ(position(), 121);
    // Now the stack is 120 high and fits, so the position returns to 0 and the window regains the
    // width of the scroll bar.
    panes->SetPaneSize(0, 100);
    EXPECT_EQ(RectOf(windows[0]), CRect(0, 20, 200, 100));
}

TEST_F(MultiPaneTest, TheMoreButtonReportsItsPlaceOnTheScreen)
{
    Create();
    CRect reported;
    host.onNotify = [&](NMHDR& header) {
        reported = RecordOf<MultiPaneRectNotify>(header).rect;
        return 0;
    };
    mouse.Click(MoreButton);
    EXPECT_THAT(host.Notifications(), ElementsAre(MultiPaneNotifyMoreButton));
    // The record holds screen coordinates, which a host needs to open a menu there.
    host.ScreenToClient(&reported);
    EXPECT_EQ(reported, CRect(189, 307, 199, 323));
}

TEST_F(MultiPaneTest, AHostLaysOutTheViewAndTheNavBarItself)
{
    Create(MultiPaneStyleNavAll);
    Add(0, 100);
    auto* view = dynamic_cast<MultiPaneCtrl::ViewCtrl*>(&View());
    auto* navBar = dynamic_cast<MultiPaneCtrl::NavBar*>(&NavBar());
    ASSERT_TRUE(view && navBar);

    // Whatever was moved behind the control's back goes back to its place.
    ButtonWidget& navButton = *panes->GetPane(0)->navButton.widget;
    // Both changes bypass the control, so only the two RecalcLayout calls below can undo them.
    navButton.SetWidgetRect({0, 0, 1, 1});
    windows[0].MoveWindow(5, 5, 10, 10);
    mouse.MoveTo(Outside);
    view->RecalcLayout(FALSE);
    navBar->RecalcLayout(TRUE);
    EXPECT_EQ(RectOf(windows[0]), CRect(0, 20, 200, 100));
    CRect button;
    // A widget's rectangle is relative to the window that holds it, hence 5 to 25 here and y 305
    // for the pixel in the host.
    navButton.GetWidgetRect(&button);
    EXPECT_EQ(button, CRect(165, 5, 189, 25));
    EXPECT_EQ(PixelAt({170, 305}), SlotColor(Slots::NavButtonSticky));
}

// The widget ids of pane 0, and of the more button.
constexpr std::uint64_t ExpandButton0 = 152, CollapseButton0 = 203, MinimizeButton0 = 254, Splitter0 = 358;
// Panes have ids 0 to 50, so each kind of pane widget takes a block of 51 ids and a pane's widget
// is the block's start plus the pane's id: pane 4's collapse button is 203 + 4 = 207. The more
// button has one id, just before the nav buttons.
constexpr std::uint64_t MoreButtonId = 306, NavButton0 = 307;
// The ids of their copies of the skin, in the control's own pool.
constexpr std::uint64_t ExpandSkin0 = 100, CollapseSkin0 = 151, MinimizeSkin0 = 202, SplitterSkin0 = 306;
// These follow the same scheme of 51 per block, but with other starting points, so a skin id can't
// stand in for a widget id.
constexpr std::uint64_t MoreButtonSkin = 254, NavButtonSkin0 = 255;

// Works for any row type with a `name`. googletest needs such names to be unique within a suite
// and to consist of letters, digits and underscores.
template <class Row>
std::string RowName(const testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

/// What a host that holds the view and the nav bar may do to them behind the control's back.
struct ChildMeddling {
    const char* name;
    std::function<void(MultiPaneCtrl::ViewCtrl&, MultiPaneCtrl::NavBar&)> meddle;
    /// The host's own widgets hold some of pane 0's places, and keep them when the pane goes.
    bool keepsPane0Out = false;
};

// The caller gets a raw pointer and must pass it on to a window's AddWidget, after which that
// window owns it.
template <class WidgetClass>
WidgetClass* NewWidget(std::uint64_t id)
{
    auto* widget = new WidgetClass;
    widget->Create(id, RECT{}, nullptr, nullptr);
    return widget;
}

/// The panes' windows go with the view's.
void MakeWindowsAgain(MultiPaneCtrl::ViewCtrl& view, MultiPaneCtrl::NavBar& navBar)
{
    // The parent is read first, since it can't be found once the view's window is gone. The same
    // two objects are then created again with their old ids and rectangles, so the control's
    // lookups by id still find them.
    CWnd* control = view.GetParent();
    view.DestroyWindow();
    navBar.DestroyWindow();
    view.Create(MultiPaneCtrl::ViewId, control, CRect(0, 0, 200, 300), nullptr, nullptr);
    navBar.Create(MultiPaneCtrl::NavBarId, control, CRect(0, 300, 200, 330), nullptr, nullptr);
}

/// A vertical slider whose thumb lies at (50, 142) and moves a pixel for each unit. Its codes are a
/// splitter's.
SliderWidget* NewSlider(std::uint64_t id)
{
    struct ThumbSkin : TestSkin {
        ThumbSkin() { Picture({SliderSkinSlots::Thumb}, {20, 20}); }
    };
    // Static, so the skin outlives the sliders that draw from it.
    static const ThumbSkin thumb;
    auto* slider = new SliderWidget;
    slider->Create(WidgetStyleVisible | SliderStyleVertical, id, CRect(40, 130, 60, 300), thumb, nullptr);
    // The track is 170 high and the thumb takes 20, which leaves 150 pixels for the 150 units.
    slider->SetRange(0, 150);
    return slider;
}

class MultiPaneChildrenTest : public MultiPaneTest, public testing::WithParamInterface<ChildMeddling> {};

// After the meddling, the test uses each way in which the control reaches its widgets: layout,
// state changes, sizes, clicks and a drag. Then it removes the panes and checks that new ones work
// in the same places.
TEST_P(MultiPaneChildrenTest, TheControlGoesOnWorking)
{
    Create(MultiPaneStyleNavAll);
    Add(0, 100, PaneExpanded, ResizeVariable);
    Add(1, 100, PaneCollapsed);
    auto& view = dynamic_cast<MultiPaneCtrl::ViewCtrl&>(View());
    auto& navBar = dynamic_cast<MultiPaneCtrl::NavBar&>(NavBar());
    GetParam().meddle(view, navBar);
    // A derived class finds what the windows hold.
    const MultiPaneCtrl::Pane& pane = *panes->GetPane(0);
    // The cast gives null when the widget is gone or is of another class. The pane's own pointers
    // have to be null then too, instead of pointing to a deleted or foreign widget.
    EXPECT_EQ(pane.collapseButton.widget, dynamic_cast<ButtonWidget*>(view.GetWidget(CollapseButton0)));
    EXPECT_EQ(pane.splitter.widget, dynamic_cast<SplitterWidget*>(view.GetWidget(Splitter0)));
    EXPECT_EQ(pane.navButton.widget, dynamic_cast<ButtonWidget*>(navBar.GetWidget(NavButton0)));

    view.RecalcLayout(TRUE);
    navBar.RecalcLayout(TRUE);
    // In the second round ExpandPane is refused, as pane 0 is still disabled, so the pane is
    // expanded again once DisablePane enables it.
    for (const int on : {TRUE, FALSE}) {
        panes->ExpandPane(0, on);
        panes->MinimizePane(1, on);
        panes->DisablePane(0, on);
    }
    panes->SetPaneVariableSize(0, 120);
    for (const CPoint point : {FirstTitleButton, LastNavButton, MoreButton})
        mouse.Click(point);
    // In one row a slider's thumb lies here and sends codes equal to a splitter's. The control
    // must not take them for its own splitter.
    mouse.Drag({50, 142}, {50, 160});
    mouse.MoveTo({50, 142});
    EXPECT_EQ(::GetCapture(), nullptr);
    // Pane 0 has no splitter of its own by now, so nothing resized it.
    EXPECT_EQ(panes->GetPane(0)->variableSize, 120U);
    EXPECT_THAT(host.Notifications(), Not(Contains(MultiPaneNotifySplitter)));

    // New panes take the places that are free again, with widgets of their own.
    panes->RemoveAllPanes();
    // Where the host's widgets still hold ids of pane 0, adding it has to fail, and pane 1 is used
    // instead.
    EXPECT_EQ(Add(0, 100) != 0, !GetParam().keepsPane0Out);
    const std::uint64_t id = GetParam().keepsPane0Out ? 1 : 0;
    // Adds pane 1 only if the call above added nothing. Either way a single pane remains, so it
    // has the top place and the last nav button.
    ASSERT_TRUE(panes->IsExistPane(id) || Add(id, 100));
    EXPECT_EQ(RectOf(windows[id]), CRect(0, 20, 200, 100));
    mouse.Click(FirstTitleButton);
    EXPECT_EQ(StateOf(id), PaneCollapsed);
    mouse.Click(LastNavButton);
    EXPECT_EQ(StateOf(id), PaneExpanded);
}

const ChildMeddling Meddlings[] = {
    {"ViewRemovesAll", [](auto& view, auto&) { view.RemoveAllWidgets(); }},
    {"NavBarRemovesAll", [](auto&, auto& navBar) { navBar.RemoveAllWidgets(); }},
    {"EachRemoved",
     [](auto& view, auto& navBar) {
         // With TRUE the window deletes the widget itself.
         for (const auto id : {ExpandButton0, CollapseButton0, MinimizeButton0, Splitter0})
             view.RemoveWidget(id, TRUE);
         navBar.RemoveWidget(NavButton0, TRUE);
         navBar.RemoveWidget(MoreButtonId, TRUE);
     }},
    {"HandedOutAndDeleted",
     [](auto& view, auto& navBar) {
         // With FALSE the widget is handed to the caller, who has to delete it. The control must
         // notice this deletion as well.
         delete view.RemoveWidget(Splitter0, FALSE);
         delete view.RemoveWidget(CollapseButton0, FALSE);
         delete navBar.RemoveWidget(NavButton0, FALSE);
     }},
    {"OthersInTheirPlaces",
     [](auto& view, auto& navBar) {
         // Each old widget goes first, as its id must be free for the host's.
         view.RemoveWidget(Splitter0, TRUE);
         view.AddWidget(NewWidget<LabelWidget>(Splitter0));
         view.RemoveWidget(CollapseButton0, TRUE);
         view.AddWidget(NewWidget<LabelWidget>(CollapseButton0));
         navBar.RemoveWidget(MoreButtonId, TRUE);
         navBar.AddWidget(NewWidget<ButtonWidget>(MoreButtonId));
     },
     true},
    {"ASliderInTheSplittersPlace",
     [](auto& view, auto&) {
         view.RemoveWidget(Splitter0, TRUE);
         view.AddWidget(NewSlider(Splitter0));
     },
     true},
    {"WindowsMadeAgain", MakeWindowsAgain},
};

INSTANTIATE_TEST_SUITE_P(HostsMeddling, MultiPaneChildrenTest, testing::ValuesIn(Meddlings),
                         RowName<ChildMeddling>);

/// The place of one of a pane's widgets, which a host's widget takes.
struct PanePlace {
    const char* name;
    std::uint64_t idOfPane0;
    bool inNavBar;
    bool windowsMadeAgain = false;
};

// googletest finds this through the argument's namespace and prints the row's name instead of the
// bytes of the object.
void PrintTo(const PanePlace& place, std::ostream* out)
{
    *out << place.name;
}

class MultiPanePlaceTest : public MultiPaneTest, public testing::WithParamInterface<PanePlace> {
protected:
    // Looked up at each call, because a test may have replaced the control since the last one.
    // Casting to a reference throws if the window holds no widgets, so a wrong lookup can't go
    // unnoticed.
    WidgetHandler& Holder() const
    {
        return dynamic_cast<WidgetHandler&>(GetParam().inNavBar ? NavBar() : View());
    }
};

using MultiPaneTakenPlaceTest = MultiPanePlaceTest;

TEST_P(MultiPaneTakenPlaceTest, AHostsWidgetInAPanesPlaceKeepsThePaneOut)
{
    Create(MultiPaneStyleNavAll);
    // Adding the pane's id to the start of the block gives the place that this pane would need,
    // such as 203 + 2 = 205 for pane 2's collapse button.
    const auto take = [&](std::uint64_t paneId) {
        Holder().AddWidget(NewWidget<LabelWidget>(GetParam().idOfPane0 + paneId));
    };
    take(1);
    EXPECT_FALSE(Add(1, 100));
    // Here the place is still free when AddPane starts and is taken only while the host is asked.
    // A check made before the request isn't enough; the pane must also be dropped if its widget
    // can't be added afterwards.
    whileAsked = take;
    EXPECT_FALSE(Add(2, 100)) << "the place was taken while the host made the pane's window";
    whileAsked = nullptr;
    EXPECT_FALSE(panes->IsExistPane(1) || panes->IsExistPane(2));
    // Pane 3's places were never touched, so the two failures must not affect it.
    EXPECT_TRUE(Add(3, 100));
}

INSTANTIATE_TEST_SUITE_P(HostsMeddling, MultiPaneTakenPlaceTest,
                         testing::Values(PanePlace{"ExpandButton", ExpandButton0, false},
                                         PanePlace{"CollapseButton", CollapseButton0, false},
                                         PanePlace{"MinimizeButton", MinimizeButton0, false},
                                         PanePlace{"Splitter", Splitter0, false},
                                         PanePlace{"NavButton", NavButton0, true}),
                         RowName<PanePlace>);

/// A host's widget that counts its deletions. Unmapped, it faults when it is touched or deleted again.
class CountedLabel : public LabelWidget {
public:
    // Static, so the count can still be read once the label is gone.
    static inline int deletions = 0;
    ~CountedLabel() override { ++deletions; }
};

using MultiPaneHostsWidgetTest = MultiPanePlaceTest;

TEST_P(MultiPaneHostsWidgetTest, StaysWhereTheHostPutItWhenThePaneGoes)
{
    // The lambdas read `panes` when they run, so each acts on the control that the current round
    // created.
    const std::function<void()> endings[] = {[&] { panes->RemovePane(0); }, [&] { panes->RemoveAllPanes(); }};
    for (const auto& end : endings) {
        Create(MultiPaneStyleNavAll);
        Add(0, 100, PaneExpanded, ResizeVariable);
        if (GetParam().windowsMadeAgain)
            MakeWindowsAgain(dynamic_cast<MultiPaneCtrl::ViewCtrl&>(View()),
                             dynamic_cast<MultiPaneCtrl::NavBar&>(NavBar()));
        const std::uint64_t id = GetParam().idOfPane0;
        // Deletes the pane's own widget and puts a host's widget under the same id. Removing the
        // pane by id alone would then hit the wrong one.
        Holder().RemoveWidget(id, TRUE);
        auto* widget = new Unmapped<CountedLabel>;
        widget->Create(id, CRect(1, 2, 3, 4), nullptr, nullptr);
        ASSERT_TRUE(Holder().AddWidget(widget));
        CountedLabel::deletions = 0;

        end();
        // This stops the test before the deleted widget could be touched below.
        ASSERT_EQ(CountedLabel::deletions, 0) << "the control deleted the host's widget";
        EXPECT_EQ(Holder().GetWidget(id), widget);
        CRect rect;
        widget->GetWidgetRect(&rect);
        // The unusual rectangle shows whether the control has laid out the widget as if it were
        // the pane's.
        EXPECT_EQ(rect, CRect(1, 2, 3, 4));

        // The window owns what it holds.
        panes.reset();
        EXPECT_EQ(CountedLabel::deletions, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    HostsMeddling, MultiPaneHostsWidgetTest,
    testing::Values(PanePlace{"CollapseButton", CollapseButton0, false},
                    PanePlace{"Splitter", Splitter0, false}, PanePlace{"NavButton", NavButton0, true},
                    PanePlace{"ExpandButtonOfAViewMadeAgain", ExpandButton0, false, true},
                    PanePlace{"NavButtonOfANavBarMadeAgain", NavButton0, true, true}),
    RowName<PanePlace>);

/// One of pane 0's widgets, and the slot of the control's skin that it draws while the pane is expanded.
struct PanePart {
    const char* name;
    std::uint64_t id;
    bool inNavBar;
    std::uint64_t slot;
};

/// Where a host keeps a pane's widget that it took out of the view or the nav bar, and what becomes of the
/// pane and the control meanwhile.
enum class Keeping {
    InTheHostsWindow,
    InTheHostsWindowAndThePaneIsAddedAgain,
    InTheHostsWindowAndThePaneComesAndGoesAgain,
    InTheHostsWindowAndTheControlIsMadeAgainWithoutASkin,
    PutBack
};

using KeptPart = std::tuple<PanePart, Keeping>;

std::string KeptPartName(const testing::TestParamInfo<KeptPart>& info)
{
    // Indexed by the value of Keeping, so the order here must match the order of the enumerators.
    const char* const keepings[] = {"InTheHostsWindow", "InTheHostsWindowAndThePaneIsAddedAgain",
                                    "InTheHostsWindowAndThePaneComesAndGoesAgain",
                                    "InTheHostsWindowAndTheControlIsMadeAgainWithoutASkin", "PutBack"};
    const auto& [part, keeping] = info.param;
    return std::string(part.name) + '_' + keepings[static_cast<int>(keeping)];
}

class MultiPaneKeptWidgetTest : public MultiPaneTest, public testing::WithParamInterface<KeptPart> {};

TEST_P(MultiPaneKeptWidgetTest, DrawsFromItsOwnSkinAfterThePaneWent)
{
    const auto& [part, keeping] = GetParam();
    Create(MultiPaneStyleNavAll);
    Add(0, 100, PaneExpanded, ResizeVariable);
    CWnd& holder = part.inNavBar ? NavBar() : View();
    // FALSE hands the widget over undeleted. From here on it is the host's, even in the PutBack
    // case, where it returns to the same window under the same id.
    Widget* kept = dynamic_cast<WidgetHandler&>(holder).RemoveWidget(part.id, FALSE);
    ASSERT_TRUE(kept);
    CWnd& window = keeping == Keeping::PutBack ? holder : host;
    ASSERT_TRUE(dynamic_cast<WidgetHandler&>(window).AddWidget(kept));

    panes->RemovePane(0);
    if (keeping == Keeping::InTheHostsWindowAndThePaneIsAddedAgain ||
        keeping == Keeping::InTheHostsWindowAndThePaneComesAndGoesAgain) {
        ASSERT_TRUE(Add(0, 100, PaneExpanded, ResizeVariable));
    }
    if (keeping == Keeping::InTheHostsWindowAndThePaneComesAndGoesAgain)
        panes->RemovePane(0);  // This time the widget that the control made goes.
    if (keeping == Keeping::InTheHostsWindowAndTheControlIsMadeAgainWithoutASkin) {
        // The new control has no skin, so its own widget for this id has no images. The kept
        // widget must nevertheless go on drawing the colours it had before.
        panes->DestroyWindow();
        ASSERT_TRUE(panes->Create(9, &host, Place, nullptr, nullptr));
        ASSERT_TRUE(Add(0, 100, PaneExpanded, ResizeVariable));
        auto& made = dynamic_cast<WidgetHandler&>(part.inNavBar ? NavBar() : View());
        EXPECT_EQ(made.GetWidget(part.id)->GetSkinResource(), nullptr) << "the new pane's widget has images";
    }
    // Below where pane 0's window was in the view, and beside the control in the host.
    CRect rect(40, &window == &View() ? 205 : 5, 80, 0);
    // In the view the widget is placed at y 205, clear of the pane, and elsewhere at y 5. In the
    // host it is also moved right by the control's 200, so its middle is at (260, 15).
    rect.bottom = rect.top + 20;
    if (&window == &host)
        rect.OffsetRect(Place.right, 0);
    kept->SetWidgetRect(rect);
    kept->ShowWidget(TRUE);
    host.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    // The middle is relative to the window that holds the widget, while PixelAt reads the host.
    // For the nav bar, (60, 15) becomes (60, 315).
    CPoint middle = rect.CenterPoint();
    window.ClientToScreen(&middle);
    host.ScreenToClient(&middle);
    EXPECT_EQ(PixelAt(middle), SlotColor(part.slot));

    // It must not outlive the control.
    if (&window == &host)
        host.RemoveWidget(part.id, TRUE);
}

// Crosses six widgets with five ways to keep them, which makes 30 tests. The nav button is
// expected in its sticky colour because its pane was expanded.
INSTANTIATE_TEST_SUITE_P(
    HostsMeddling, MultiPaneKeptWidgetTest,
    testing::Combine(
        testing::Values(PanePart{"ExpandButton", ExpandButton0, false, Slots::ExpandButton},
                        PanePart{"CollapseButton", CollapseButton0, false, Slots::CollapseButton},
                        PanePart{"MinimizeButton", MinimizeButton0, false, Slots::MinimizeButton},
                        PanePart{"Splitter", Splitter0, false, Slots::Splitter},
                        PanePart{"NavButton", NavButton0, true, Slots::NavButtonSticky},
                        PanePart{"MoreButton", MoreButtonId, true, Slots::MoreButton}),
        testing::Values(Keeping::InTheHostsWindow, Keeping::InTheHostsWindowAndThePaneIsAddedAgain,
                        Keeping::InTheHostsWindowAndThePaneComesAndGoesAgain,
                        Keeping::InTheHostsWindowAndTheControlIsMadeAgainWithoutASkin, Keeping::PutBack)),
    KeptPartName);

TEST_F(MultiPaneTest, APaneAddedAgainDrawsTheSkinAsItIsThen)
{
    Create(MultiPaneStyleNavAll);
    Add(0, 100);
    panes->RemovePane(0);
    const COLORREF button = RGB(1, 2, 3), navButton = RGB(4, 5, 6);
    // The skin changes while the pane is away. A copy of the skin left over from the first time
    // would show the old colours, so the copy has to be made afresh when the pane returns.
    skin.Set(Slots::CollapseButton + MultiPaneButtonSlots::Background, new SkinColorImage(button));
    skin.Set(Slots::NavButtonSticky, new SkinColorImage(navButton));

    ASSERT_TRUE(Add(0, 100));
    mouse.MoveTo(Outside);
    EXPECT_EQ(PixelAt(FirstTitleButton), button);
    EXPECT_EQ(PixelAt(LastNavButton), navButton);
}

TEST_F(MultiPaneTest, ASecondNavBarLeavesTheOwnersMoreButtonAsItWas)
{
    Create();
    // Only the second bar is created after this change. If both bars shared one copy of the more
    // button's skin, creating the second would repaint the owner's button in the new colour.
    skin.Set(Slots::MoreButton, new SkinColorImage(RGB(1, 2, 3)));
    MultiPaneCtrl::NavBar second(panes.get());
    ASSERT_TRUE(second.Create(1, &host, CRect(220, 0, 400, 100), skin, nullptr));
    mouse.MoveTo(Outside);
    host.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_EQ(PixelAt(MoreButton), SlotColor(Slots::MoreButton));
}

TEST_F(MultiPaneTest, ANavBarWhoseMoreButtonsIdIsTakenLeavesNothingBehind)
{
    Create();
    MultiPaneCtrl::NavBar second(panes.get());
    const auto makeWindow = [&] {
        // The host's widget is added before the window exists, so its id is taken when the nav bar
        // wants to add its own more button. The bar has to discard its button and leave the host's
        // in place.
        auto* hosts = NewWidget<LabelWidget>(MoreButtonId);
        second.AddWidget(hosts);
        ASSERT_TRUE(second.Create(1, &host, CRect(220, 0, 400, 100), skin, nullptr));
        EXPECT_EQ(second.GetWidget(MoreButtonId), hosts);
        second.DestroyWindow();
    };
    // The first rounds let one-time allocations happen before the blocks are counted.
    for (int round = 0; round < 20; ++round)
        makeWindow();
    constexpr std::size_t Rounds = 200;
    const std::size_t before = MeasureAllHeaps().blocks;
    for (std::size_t round = 0; round < Rounds; ++round)
        makeWindow();
    // One block left behind in each round would add 200, so a limit of 100 finds that and still
    // allows for unrelated allocations.
    EXPECT_LT(MeasureAllHeaps().blocks, before + Rounds / 2);
}

TEST_F(MultiPaneTest, LeavesTheApplicationsResourcesUnderItsIdsAlone)
{
    BareApp app;
    SkinResourcePool& pool = *app.GetSkinResourcePool();
    // The ids that the control uses for pane 0 in its own pool, here occupied in the application's
    // pool by the host's colour.
    const std::uint64_t ids[] = {ExpandSkin0,   CollapseSkin0,  MinimizeSkin0,
                                 SplitterSkin0, MoreButtonSkin, NavButtonSkin0};
    const COLORREF hosts = RGB(1, 2, 3);
    for (const std::uint64_t id : ids)
        pool.AddResource(id)->AddImage(ButtonSkinSlots::Background, new SkinColorImage(hosts));

    Create(MultiPaneStyleNavAll);
    Add(0, 100, PaneExpanded, ResizeVariable);
    // An unchanged colour and a count of one image together show that the control neither replaced
    // nor added anything.
    for (const std::uint64_t id : ids) {
        COLORREF color = 0;
        pool.GetResource(id)->GetColor(ButtonSkinSlots::Background, color);
        EXPECT_EQ(color, hosts) << id;
        EXPECT_EQ(pool.GetResource(id)->GetImageCount(), 1U) << id;
    }
    // Before the application object, whose fonts it may draw with.
    panes.reset();
}

TEST_F(MultiPaneTest, AViewOrNavBarThatIsNotItsOwnersShowsNoPanes)
{
    Create(MultiPaneStyleNavAll);
    Add(0, 100);
    // Lays out, clicks and hovers a child that isn't the control's own view or bar. The click at x
    // 300 and the message at x 80 meet the same spot, as the child starts at x 220.
    const auto use = [&](auto& child) {
        ASSERT_TRUE(child.Create(1, &host, CRect(220, 0, 400, 100), skin, nullptr));
        child.RecalcLayout(TRUE);
        mouse.Click({300, 50});
        MSG message{child, WM_MOUSEMOVE, 0, MAKELPARAM(80, 50), 0, {80, 50}};
        child.PreTranslateMessage(&message);
        child.DestroyWindow();
    };
    MultiPaneCtrl::ViewCtrl ownerlessView(nullptr);
    MultiPaneCtrl::NavBar ownerlessNavBar(nullptr);
    MultiPaneCtrl::ViewCtrl secondView(panes.get());
    MultiPaneCtrl::NavBar secondNavBar(panes.get());
    use(ownerlessView);
    use(ownerlessNavBar);
    use(secondView);
    use(secondNavBar);

    // The four children must not have pulled the pane's window or its nav button into their own
    // layout, and the real title button must still work.
    EXPECT_EQ(RectOf(windows[0]), CRect(0, 20, 200, 100));
    CRect button;
    panes->GetPane(0)->navButton.widget->GetWidgetRect(&button);
    EXPECT_EQ(button, CRect(165, 5, 189, 25));
    mouse.Click(FirstTitleButton);
    EXPECT_EQ(StateOf(0), PaneCollapsed);
}

TEST_F(MultiPaneTest, OnlyPaneButtonsHaveATipWhichGoesWithTheControl)
{
    Create();
    Add(2, 100, PaneMinimized);
    panes->SetToolTipSkinResource(skin);
    // Looks up the tooltip by its window class among the top-level windows.
    const HWND tip = ::FindWindowW(L"Mirel - ToolTipCtrl", nullptr);
    // Sends the timer message directly, so the test doesn't have to wait for the tip's delay.
    const auto showsTipAt = [&](CPoint point) {
        mouse.MoveTo(point);
        ::SendMessage(tip, WM_TIMER, ToolTipCtrl::ShowTimerId, 0);
        return ::IsWindowVisible(tip);
    };
    EXPECT_FALSE(showsTipAt(MoreButton));
    ASSERT_TRUE(showsTipAt(LastNavButton));
    EXPECT_EQ(ClientPixel(tip, {1, 1}), SlotColor(ToolTipSkinSlots::BackgroundColor));
    EXPECT_FALSE(showsTipAt(Outside));

    panes->DestroyWindow();
    EXPECT_FALSE(::IsWindow(tip));
}

/// A host's pane window, which may delete itself once its window is gone, as many do.
class HeapPaneWindow : public CWnd {
public:
    // Set only for an object that no smart pointer owns any longer, or it would be deleted twice.
    bool deletesItself = false;

protected:
    void PostNcDestroy() override
    {
        // PostNcDestroy is the last call MFC makes for a window, so the object may end here.
        if (deletesItself)
            delete this;
    }
};

TEST_F(MultiPaneTest, GivesAPanesWindowOnlyWhileItIsTheOneOnThePanesHandle)
{
    // In each case the object stops being the one attached to the pane's handle, though in the
    // last the window itself lives on. GetPaneWnd must then return null and never a stale pointer.
    const struct {
        const char* name;
        std::function<void(std::unique_ptr<HeapPaneWindow>&)> end;
    } endings[] = {{"deleted by the host", [](auto& window) { window.reset(); }},
                   {"deleted in PostNcDestroy",
                    [](auto& window) {
                        window->deletesItself = true;
                        // The pointer is released first, because DestroyWindow makes the object
                        // delete itself.
                        window.release()->DestroyWindow();
                    }},
                   {"destroyed but not deleted", [](auto& window) { window->DestroyWindow(); }},
                   {"detached from its handle", [](auto& window) { window->Detach(); }}};
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        Create();
        std::unique_ptr<HeapPaneWindow> window = std::make_unique<Unmapped<HeapPaneWindow>>();
        nextWindow = window.get();
        ASSERT_TRUE(Add(1, 100));
        EXPECT_EQ(panes->GetPaneWnd(1), window.get());

        end(window);
        EXPECT_EQ(panes->GetPaneWnd(1), nullptr);
        // The pane outlasts its window: its state can still change, and it can still be removed.
        EXPECT_TRUE(panes->MinimizePane(1, TRUE));
        EXPECT_TRUE(panes->ExpandPane(1, TRUE));
        EXPECT_TRUE(panes->RemovePane(1));
    }
}

TEST_F(MultiPaneTest, TheHostMayEndPanesOrTheControlWheneverItIsCalled)
{
    // The last ending deletes the control while one of its own functions is still running, so
    // after the callback the control must not use its members.
    const std::function<void()> endings[] = {[&] { panes->RemoveAllPanes(); },
                                             [&] { panes->DestroyWindow(); }, [&] { panes.reset(); }};
    const std::function<void()> gestures[] = {[&] {
                                                  // The panes need 500 of the view's 300, so a scroll
                                                  // bar moves the title buttons left. That is why this
                                                  // click is at x 170 and not at 190.
                                                  mouse.Click({170, 10});
                                              },
                                              [&] { mouse.Click(LastNavButton); },
                                              [&] {
                                                  mouse.Drag({50, 102}, {50, 130});
                                              }};
    for (const auto& end : endings) {
        for (const auto& gesture : gestures) {
            for (const bool inPaneWindow : {false, true}) {
                Create(MultiPaneStyleNavAll);
                Add(0, 100, PaneExpanded, ResizeVariable);
                Add(1, 400);
                bool ended = false;
                // Ending the panes can itself move windows or send notifications, so the flag
                // keeps the ending from running inside itself.
                const auto endOnce = [&] {
                    if (!std::exchange(ended, true))
                        end();
                };
                if (inPaneWindow)
                    windows[1].onChange = endOnce;
                else
                    host.onNotify = [&](NMHDR&) { return endOnce(), 0; };
                gesture();
                EXPECT_TRUE(ended);
                EXPECT_FALSE(windows[0].IsWindowVisible());
                mouse.MoveTo(Outside);
                // A gesture cut short must not leave the mouse captured by a window that is gone.
                EXPECT_EQ(::GetCapture(), nullptr);
            }
        }
    }
}

TEST_F(MultiPaneTest, OutlivesItsWindowAndItsPanesWindows)
{
    Create();
    Add(0, 100);
    Add(1, 100);
    // Deletes the host's object and with it the window, without telling the control. Minimizing
    // that pane must still succeed and move pane 1 to the top.
    windows.erase(0);
    EXPECT_TRUE(panes->MinimizePane(0, TRUE));
    EXPECT_EQ(RectOf(windows[1]).top, 20);

    // The panes are still known without a window, so their states can be changed and they can be
    // removed.
    panes->DestroyWindow();
    EXPECT_TRUE(panes->ExpandPane(1, FALSE));
    EXPECT_TRUE(panes->RemovePane(0));

    // Pane 1 was never removed, yet adding it succeeds, so creating the control again starts with
    // no panes. The title height set earlier still applies, as the window starts at y 20.
    ASSERT_TRUE(panes->Create(9, &host, Place, nullptr, nullptr));
    EXPECT_TRUE(Add(1, 100));
    EXPECT_EQ(RectOf(windows[1]), CRect(0, 20, 200, 100));
}

TEST_F(MultiPaneTest, AbsurdSizesDoNotOverflow)
{
    Create(MultiPaneStyleNavAll);
    // Fills every id with a pane of an extreme size, so that the total height is put under strain
    // as well as each single one.
    for (std::uint64_t id = 0; id <= MultiPaneCtrl::MaxPaneId; ++id)
        ASSERT_TRUE(Add(id, NoId, PaneExpanded, ResizeVariable));
    for (const int extreme : {INT_MIN, INT_MAX}) {
        const RECT rect{extreme, extreme, extreme, extreme};
        const SIZE size{extreme, extreme};
        // Plain int sums with these margins and sizes would overflow, which is undefined in C++.
        // Only the bar's height stays at 30, so its top row at y 301 must still show the
        // background.
        panes->SetOffset(rect, NoId);
        panes->SetTitleSize(NoId, rect, size, size, size);
        panes->SetNavBarSize(30, rect, size, size);
        EXPECT_EQ(PixelAt({1, 301}), SlotColor(Slots::NavBackground));
    }
}

}  // namespace
}  // namespace Tarn::Testing
