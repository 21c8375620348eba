/*
 * Exercises the tooltip control through the three things that drive it: relayed mouse messages,
 * its show timer and its leave timer. A move picks the tool under the pointer and may ask the
 * owner for a text, the show timer displays the tip, and the leave timer takes it away. The
 * fixture sends the timer messages itself, so most results do not depend on real delays. Tests
 * start by calling CreateTip when they need a window, then add tools, set an answer and let the
 * pointer rest somewhere. Points are in the host's client coordinates unless converted.
 */
#include "support/WindowTest.h"

#include <mirel/ToolTipCtrl.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;
using Slots = ToolTipSkinSlots;

const CRect Area(10, 10, 110, 110);
const CPoint InArea(50, 50);
const CPoint Elsewhere(400, 400);

class ToolTipTest : public WindowTest {
protected:
    // The tip gets its owner here, after creation. A failed assertion ends this helper but not the
    // test that called it.
    void CreateTip(DWORD style = 0)
    {
        ASSERT_TRUE(tip->Create(&host, skin, nullptr, style));
        tip->SetOwnerWnd(&host);
    }

    void Relay(UINT message)
    {
        // The message carries no position, so the tip has to go by the real pointer. Move the
        // mouse before relaying.
        MSG relayed{host, message, 0, 0, 0, {}};
        tip->RelayEvent(&relayed);
    }

    void MoveTo(CPoint point)
    {
        mouse.MoveTo(point);
        Relay(WM_MOUSEMOVE);
    }

    /// Whether the tip shows after the pointer has rested there.
    bool RestAt(CPoint point)
    {
        MoveTo(point);
        // Stands in for the end of the delay, so the test does not have to wait for it.
        tip->SendMessage(WM_TIMER, ToolTipCtrl::ShowTimerId);
        return tip->IsWindowVisible();
    }

    CPoint OnScreen(CPoint point) const
    {
        host.ClientToScreen(&point);
        return point;
    }

    // Undoes OnScreen by subtracting the screen position of the client's origin. With the origin
    // at (100, 50), the screen point (20, 300) becomes (-80, 250).
    CPoint FromScreen(CPoint point) const { return point - CSize(OnScreen({0, 0})); }

    CRect TipRect() const
    {
        CRect rect;
        tip->GetWindowRect(&rect);
        return rect;
    }

    bool Covers(CPoint inTip) const
    {
        CRgn shape;
        // GetWindowRgn copies into a region that already exists, so an empty one is made first.
        shape.CreateRectRgn(0, 0, 0, 0);
        tip->GetWindowRgn(shape);
        return shape.PtInRegion(inTip);
    }

    // The result is what the owner returns: 0 means no tip, even if a text was set. The handler
    // keeps just the pointer, so the text must outlive it, as a literal does.
    static void Answer(HostWindow& window, const wchar_t* text, LRESULT result = 1)
    {
        window.onNotify = [=](NMHDR& header) {
            RecordOf<ToolTipGetTextNotify>(header).text = text;
            return result;
        };
    }

    std::unique_ptr<ToolTipCtrl> tip = std::make_unique<ToolTipCtrl>();
};

TEST_F(ToolTipTest, ToolsRefuseBadArguments)
{
    ASSERT_TRUE(tip->AddTool(1, L"Play", &Area));
    EXPECT_FALSE(tip->AddTool(1));
    EXPECT_FALSE(tip->AddTool(2, UINT{0}, L"Stop"));
    EXPECT_FALSE(tip->AddTool(2, UINT{5}, nullptr));
    EXPECT_FALSE(tip->AddTool(2, L"Stop", nullptr));
    EXPECT_FALSE(tip->AddTool(2, LPSTR_TEXTCALLBACK, &Area));
    EXPECT_FALSE(tip->SetToolText(1, LPSTR_TEXTCALLBACK));
    // Tool 2 was refused each time, so there is nothing whose text could be set.
    EXPECT_FALSE(tip->SetToolText(2, L"Stop"));

    wchar_t text[6] = L"";
    EXPECT_TRUE(tip->SetToolText(1, L"Pause"));
    // The size includes the terminating null: "Pause" has five letters and needs room for 6.
    EXPECT_FALSE(tip->GetToolText(1, text, 5));
    EXPECT_FALSE(tip->GetToolText(1, text, -1));
    EXPECT_TRUE(tip->GetToolText(1, text, 6));
    EXPECT_STREQ(text, L"Pause");

    EXPECT_TRUE(tip->RemoveTool(1));
    EXPECT_FALSE(tip->RemoveTool(1));
}

TEST_F(ToolTipTest, TheSmallestMatchingIdWins)
{
    CWnd child;
    child.Create(nullptr, nullptr, WS_VISIBLE, CRect(60, 60, 200, 200), &host, 30);
    // At (70, 70) all three tools match and 3 wins. At (50, 50) the child is out of reach, which
    // leaves 5 and 7, and at (400, 400) only 7 remains.
    tip->AddTool(3, &child, L"Child");
    tip->AddTool(5, L"Area", &Area);
    tip->AddTool(7);
    EXPECT_EQ(tip->HitTest(OnScreen(InArea), nullptr), ToolTipCtrl::NoTool) << "no owner yet";

    CreateTip();
    UINT flags = 0;
    EXPECT_EQ(tip->HitTest(OnScreen({70, 70}), &flags), 3U);
    EXPECT_EQ(flags, ToolTipCtrl::ToolFlagCtrlId);
    EXPECT_EQ(tip->HitTest(OnScreen(InArea), nullptr), 5U);
    EXPECT_EQ(tip->HitTest(OnScreen(Elsewhere), nullptr), 7U);

    // Covers the screen from (65, 65) to (75, 75), so it lies over the child at the point tested.
    // Being owned by the host does not make it a child window, so tool 3 no longer matches.
    HostWindow popUp({OnScreen({65, 65}), CSize(10, 10)});
    ::SetWindowLongPtr(popUp, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(host.m_hWnd));
    EXPECT_EQ(tip->HitTest(OnScreen({70, 70}), nullptr), 5U) << "a pop-up of the owner is not its child";
    popUp.DestroyWindow();

    child.ShowWindow(SW_HIDE);
    EXPECT_EQ(tip->HitTest(OnScreen({70, 70}), nullptr), 5U);
}

TEST_F(ToolTipTest, AppearsAfterTheDelayAndGoesOnceThePointerHasLeft)
{
    CreateTip();
    tip->AddTool(1, L"Play", &Area);
    MoveTo(InArea);
    EXPECT_FALSE(tip->IsWindowVisible());
    ASSERT_TRUE(WaitUntil([&] { return tip->IsWindowVisible(); }));
    // The tip hangs below the pointer: with a cursor height of 32 it starts 20 pixels lower.
    // Showing it must leave the host active.
    EXPECT_EQ(TipRect().TopLeft(), OnScreen(InArea) + CSize(0, ::GetSystemMetrics(SM_CYCURSOR) - 12));
    EXPECT_EQ(::GetActiveWindow(), host.m_hWnd);

    tip->SendMessage(WM_TIMER, ToolTipCtrl::LeaveTimerId);
    EXPECT_TRUE(tip->IsWindowVisible());
    // This move is not relayed, so the tip has to notice it by its own leave timer.
    mouse.MoveTo(Elsewhere);
    EXPECT_TRUE(WaitUntil([&] { return !tip->IsWindowVisible(); }));
}

TEST_F(ToolTipTest, ATipForTheWholeOwnerGoesOnceThePointerHasLeftTheOwner)
{
    CreateTip();
    tip->AddTool(1);
    Answer(host, L"Anywhere");
    const auto stays = [&] {
        // One tick of the leave timer, which hides the tip if the pointer no longer belongs to its
        // tool.
        tip->SendMessage(WM_TIMER, ToolTipCtrl::LeaveTimerId);
        return tip->IsWindowVisible();
    };
    const CPoint outside(-20, -20);
    ASSERT_TRUE(RestAt(outside));
    EXPECT_TRUE(stays()) << "the owner has asked for a tip at that very place";

    ASSERT_TRUE(RestAt(InArea));
    // Still inside the owner, so the tool for the whole owner goes on matching.
    mouse.MoveTo(Elsewhere);
    EXPECT_TRUE(stays());
    mouse.MoveTo(outside);
    EXPECT_FALSE(stays());
}

TEST_F(ToolTipTest, AppearsInFrontOfWindowsThatOpenedLater)
{
    CreateTip();
    tip->AddTool(1, L"Play", &Area);
    // Opened after the tip's window and placed where the tip will appear. The tip must come out on
    // top without taking the activation from it.
    const HostWindow popUp({OnScreen(InArea + CSize(0, 5)), CSize(200, 200)});
    ASSERT_TRUE(RestAt(InArea));
    EXPECT_EQ(::WindowFromPoint(TipRect().CenterPoint()), tip->m_hWnd);
    EXPECT_EQ(::GetActiveWindow(), popUp.m_hWnd);
}

TEST_F(ToolTipTest, MovingAndPressingHideIt)
{
    CreateTip();
    tip->AddTool(1, L"Play", &Area);
    const struct {
        UINT message;
        bool stays;
    } cases[] = {
        {WM_LBUTTONDOWN, false}, {WM_NCMBUTTONUP, false}, {WM_LBUTTONDBLCLK, true}, {WM_MOUSEMOVE, true}};
    for (const auto& [message, stays] : cases) {
        // Shows the tip again in each round, since the message before may have hidden it.
        ASSERT_TRUE(RestAt(InArea));
        Relay(message);
        EXPECT_EQ(tip->IsWindowVisible() != 0, stays) << message;
    }

    // One pixel is enough to hide the tip, whereas a move message at an unchanged place, as in the
    // table, is not.
    MoveTo(InArea + CSize(1, 0));
    EXPECT_FALSE(tip->IsWindowVisible());

    // The pointer moves on without a relayed message, so the tip must look at its position again
    // when the delay ends.
    mouse.MoveTo(Elsewhere);
    tip->SendMessage(WM_TIMER, ToolTipCtrl::ShowTimerId);
    EXPECT_FALSE(tip->IsWindowVisible()) << "the pointer left during the delay";
}

TEST_F(ToolTipTest, AToolWithIdZeroNeverShows)
{
    CreateTip();
    tip->AddTool(0, L"Play", &Area);
    // The pointer is inside the tool's area, so the id alone keeps the tip away.
    EXPECT_FALSE(RestAt(InArea));
}

TEST_F(ToolTipTest, AsksTheOwnerAtTheMoveAndAgainAfterTheDelay)
{
    CreateTip();
    tip->AddTool(4);
    host.onNotify = [&](NMHDR& header) {
        auto& request = RecordOf<ToolTipGetTextNotify>(header);
        EXPECT_EQ(header.hwndFrom, tip->m_hWnd);
        EXPECT_EQ(request.toolId, 4U);
        EXPECT_EQ(CPoint(request.point), OnScreen(InArea));
        request.text = L"Asked";
        return 1;
    };
    EXPECT_TRUE(RestAt(InArea));
    // One request comes from the move and one from the end of the delay; the second answer
    // decides.
    EXPECT_THAT(host.Notifications(), ElementsAre(ToolTipNotifyGetText, ToolTipNotifyGetText));

    Answer(host, L"Asked");
    MoveTo(Elsewhere);
    // A text is still supplied, but the result 0 withdraws the tip.
    Answer(host, L"Withdrawn", 0);
    tip->SendMessage(WM_TIMER, ToolTipCtrl::ShowTimerId);
    EXPECT_FALSE(tip->IsWindowVisible());
}

TEST_F(ToolTipTest, AToolWithoutAnAnswerTakesTheEarlierTipAway)
{
    CreateTip();
    tip->AddTool(1, L"Play", &Area);
    tip->AddTool(2);
    Answer(host, nullptr);
    ASSERT_TRUE(RestAt(InArea));
    // Tool 2 matches here and gets a null text. The earlier tip goes at the move itself, with no
    // timer involved.
    MoveTo(Elsewhere);
    EXPECT_FALSE(tip->IsWindowVisible());
}

TEST_F(ToolTipTest, ACallbackToolAsksItsOwnWindow)
{
    HostWindow child({0, 0, 100, 100});
    // The window starts as a pop-up. It becomes a child before SetParent, after which its place
    // counts from the host's client area and InArea lies within it.
    child.ModifyStyle(WS_POPUP, WS_CHILD);
    child.SetParent(&host);
    child.SetDlgCtrlID(30);
    host.SetActiveWindow();
    Answer(child, L"From the child");
    CreateTip();
    tip->AddTool(1, &child, LPSTR_TEXTCALLBACK);

    EXPECT_TRUE(RestAt(InArea));
    EXPECT_THAT(child.Notifications(), ElementsAre(ToolTipNotifyGetText));
    EXPECT_THAT(host.notifications, IsEmpty());
}

TEST_F(ToolTipTest, TheOwnerMayRemoveToolsOrDeleteTheTipWhenAsked)
{
    CreateTip();
    tip->AddTool(1);
    host.onNotify = [&](NMHDR& header) {
        RecordOf<ToolTipGetTextNotify>(header).text = L"Last words";
        // The tools vanish while the move is still being handled, so the end of the delay finds
        // nothing to show.
        tip->RemoveAllTools();
        return 1;
    };
    EXPECT_FALSE(RestAt(InArea));

    tip->AddTool(1);
    Answer(host, L"Last words");
    MoveTo(Elsewhere);
    // Taken beforehand because the handler empties the pointer during the message. After that
    // notification the tip must not touch its own members.
    const HWND window = *tip;
    host.onNotify = [&](NMHDR&) {
        tip.reset();
        return 1;
    };
    ::SendMessage(window, WM_TIMER, ToolTipCtrl::ShowTimerId, 0);
    EXPECT_FALSE(::IsWindow(window));
}

TEST_F(ToolTipTest, PaintsItsLinesInTheSkinsColoursWithoutLeaks)
{
    skin.FillRange(Slots::BackgroundColor, Slots::TextColor);
    CreateTip();
    tip->AddTool(1, L"HH", &Area);
    ASSERT_TRUE(RestAt(InArea));
    const CSize oneLine = TipRect().Size();

    tip->SetToolText(1, L"HH\nHH");
    ASSERT_TRUE(RestAt(InArea));
    // The frame and margins take 4 pixels once, whatever the number of lines. If one line makes a
    // tip 17 high, two make 13 + 13 + 4 = 30.
    EXPECT_EQ(TipRect().Size(), CSize(oneLine.cx, 2 * oneLine.cy - 4));

    const Snapshot picture = Snapshot::OfClient(*tip);
    EXPECT_EQ(CRect(picture.Bounds(SlotColor(Slots::FrameColor))).Size(), TipRect().Size());
    EXPECT_EQ(picture.At({1, 1}), SlotColor(Slots::BackgroundColor));
    // Text colour below the height of a one-line tip shows that the second line was painted.
    EXPECT_GT(picture.Bounds(SlotColor(Slots::TextColor)).bottom, oneLine.cy);

    const auto showAgain = [&] {
        tip->Hide();
        RestAt(InArea);
        // Paints at once, so that the objects used for painting are counted too.
        tip->UpdateWindow();
    };
    EXPECT_EQ(GdiObjectsLeakedBy(showAgain), 0);
}

TEST_F(ToolTipTest, ABalloonPointsAtThePointerAndStaysOnTheScreen)
{
    CreateTip(ToolTipStyleBalloon);
    tip->AddTool(1);
    Answer(host, L"A rather long balloon");
    ASSERT_TRUE(RestAt(Elsewhere));
    const CSize size = TipRect().Size();
    // The balloon stands above and to the left of the pointer, its right edge 5 pixels past it.
    // The tail is therefore near the right end, and there is none at the left.
    EXPECT_EQ(TipRect().BottomRight(), OnScreen(Elsewhere) + CSize(5, 0));
    EXPECT_TRUE(Covers({size.cx - 6, size.cy - 3}));
    EXPECT_FALSE(Covers({19, size.cy - 3}));

    ASSERT_TRUE(RestAt(FromScreen({20, 300})));
    // At 20 pixels from the screen's left edge the balloon cannot reach further left, so it starts
    // at 0 and the tail moves over to column 19, beside the pointer.
    EXPECT_EQ(TipRect().left, 0);
    EXPECT_TRUE(Covers({19, size.cy - 3}));

    const int screenRight = ::GetSystemMetrics(SM_CXSCREEN);
    ASSERT_TRUE(RestAt(FromScreen({screenRight - 1, 300})));
    EXPECT_EQ(TipRect().right, screenRight);
}

TEST_F(ToolTipTest, ATipNearTheScreensEdgesIsMovedInside)
{
    CreateTip();
    tip->AddTool(1);
    Answer(host, L"A tip much wider than tall");
    ASSERT_TRUE(RestAt(Elsewhere));
    const CSize size = TipRect().Size();
    // A wide tip makes a mix-up of width and height show in the corners below.
    ASSERT_GT(size.cx, 2 * size.cy);

    // Below the pointer at the bottom edge the tip would leave the screen, so the work area limits it.
    const CSize screen(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    CRect work;
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    const int belowPointer = ::GetSystemMetrics(SM_CYCURSOR) - 12;
    // On a screen 1920 wide, a tip of 160 at the right edge starts at 1760, and its height below
    // the pointer is unchanged.
    const struct {
        const char* edge;
        CPoint pointer;
        CPoint corner;
    } cases[] = {
        {"right", {screen.cx - 1, 300}, {screen.cx - size.cx, 300 + belowPointer}},
        {"bottom", {300, screen.cy - 1}, {300, work.bottom - size.cy}},
        {"bottom right", {screen.cx - 1, screen.cy - 1}, {work.right - size.cx, work.bottom - size.cy}},
    };
    for (const auto& [edge, pointer, corner] : cases) {
        ASSERT_TRUE(RestAt(FromScreen(pointer))) << edge;
        EXPECT_EQ(TipRect(), CRect(corner, size)) << edge;
    }
}

}  // namespace
}  // namespace Tarn::Testing
