/*
 * Drives a real host window and checks how it passes painting, mouse, timer, font and removal
 * events to its widgets. Probes added through Add or AddToFrame belong to two separate sets and
 * write to one log, whose order is what most tests compare. Several tests act from inside a
 * probe's handler, removing widgets or deleting the window while the host is still walking its
 * list.
 */
#include "support/WindowTest.h"
#include "tests/framework/Probe.h"

#include <mirel/FontResource.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;

// Lies outside the 50 by 50 area of the default probes, so a mouse event that reaches them there
// was not limited by position.
const CPoint Anywhere(300, 300);

/// The log comes first, because the probes write to it when the window ends.
struct WithLog {
    Log log;
};

class SkinEngineTest : protected WithLog, public WindowTest {
protected:
    Probe& Add(const char* name, std::uint64_t id, const CRect& rect = {0, 0, 50, 50})
    {
        auto* probe = new Probe(log, name, id, rect);
        host.AddWidget(probe);
        return *probe;
    }

    Probe& AddToFrame(const char* name, std::uint64_t id)
    {
        auto* probe = new Probe(log, name, id);
        host.AddFrameWidget(probe);
        return *probe;
    }

    // Empties the log as it returns it, so the next check sees only later events.
    Log TakeLog() { return std::exchange(log, {}); }
};

TEST_F(SkinEngineTest, AWidgetHearsOnlyOfRealChangesOfSizeAndForgetsItsPlaceWhenDestroyed)
{
    Probe probe(log, "a", GenerateWidgetId());
    EXPECT_GT(probe.GetWidgetId(), 4096u);
    EXPECT_EQ(GenerateWidgetId(), probe.GetWidgetId() + 1);
    // A widget without a host cannot start a timer and gets 0.
    EXPECT_EQ(probe.StartTimer(1, 10), 0);

    // Same rectangle as at construction, so no size event is logged; only the next call changes
    // the width.
    probe.SetWidgetRect(CRect(0, 0, 50, 50));
    probe.SetWidgetRect(CRect(0, 0, 60, 50));
    probe.Destroy();
    EXPECT_THAT(log, ElementsAre("a:size", "a:destroy"));
    CRect rect;
    probe.GetWidgetRect(&rect);
    EXPECT_TRUE(rect.IsRectEmpty());
    EXPECT_EQ(probe.GetWidgetId(), 0u);
}

TEST_F(SkinEngineTest, TheShowQueryAnswersTheVisibleBitAndTheEnableQueryOne)
{
    Probe probe(log, "a", 1);
    // The answer is the style bit itself, not 1, so comparing it with TRUE would be wrong unless
    // the bit happened to be 1.
    EXPECT_EQ(probe.IsShowWidget(), static_cast<int>(WidgetStyleVisible));
    EXPECT_EQ(probe.IsEnableWidget(), 1);
    EXPECT_EQ(probe.IsStyle(0), 1);

    probe.ShowWidget(FALSE);
    probe.EnableWidget(FALSE);
    EXPECT_EQ(probe.IsShowWidget(), 0);
    EXPECT_EQ(probe.IsEnableWidget(), 0);
}

TEST_F(SkinEngineTest, IdsAreUniqueWithinEachSet)
{
    Probe& first = Add("a", 5);
    // Lives on the stack, which works only because the host refuses the duplicate id and so never
    // owns it.
    Probe twin(log, "b", 5);
    EXPECT_FALSE(host.AddWidget(&twin));
    EXPECT_FALSE(host.AddWidget(nullptr));
    EXPECT_EQ(host.GetFrameWidget(5), nullptr);
    Probe& inFrame = AddToFrame("c", 5);
    EXPECT_EQ(host.GetWidget(5), &first);
    EXPECT_EQ(host.GetFrameWidgetFromIndex(0), &inFrame);
    EXPECT_EQ(host.GetWidgetFromIndex(host.GetWidgetCount()), nullptr);

    // With FALSE the widget is handed back undestroyed and the caller must delete it, so the log
    // below holds nothing of "a".
    const std::unique_ptr<Widget> taken(host.RemoveWidget(5, FALSE));
    EXPECT_EQ(taken.get(), &first);
    EXPECT_EQ(first.GetSkinEngine(), nullptr);
    EXPECT_EQ(host.RemoveFrameWidget(5, TRUE), nullptr);
    EXPECT_THAT(log, ElementsAre("c:destroy", "c:deleted"));
}

TEST_F(SkinEngineTest, TheFirstAddedIsHitAndTheLastAddedIsOnTop)
{
    Add("hidden", 9).ShowWidget(FALSE);
    Add("under", 8);
    Add("over", 1, {25, 0, 75, 50}).color = Colors::Blue;
    host.SetColorTone(Colors::Gray, Colors::Green);

    // Without the visible filter the hidden widget 9 answers, being the first added; with it, 8
    // comes before 1. The right edge does not belong to a widget, so x = 75 misses the one that
    // spans 25 to 75.
    EXPECT_EQ(host.HitTestWidget({30, 0}, FALSE), 9u);
    EXPECT_EQ(host.HitTestWidget({30, 0}, TRUE), 8u);
    EXPECT_EQ(host.HitTestWidget({75, 0}, FALSE), NoId);
    // The given list sets the order: 77 is unknown and 9 is hidden, so 1 is found before 8.
    EXPECT_EQ(host.HitTestWidget({77, 9, 1, 8}, {30, 0}, TRUE), 1u);
    EXPECT_EQ(host.HitTestWidget({}, {30, 0}, FALSE), NoId);

    EXPECT_EQ(PixelAt({10, 10}), Colors::Red);
    EXPECT_EQ(PixelAt({30, 10}), Colors::Blue);
    EXPECT_EQ(PixelAt(Anywhere), Colors::Gray);
}

TEST_F(SkinEngineTest, EveryVisibleWidgetHearsTheMouseUntilOneTakesTheCapture)
{
    Add("a", 2);
    Add("hidden", 3).ShowWidget(FALSE);
    Probe& b = Add("b", 1);
    AddToFrame("frame", 1);
    mouse.Click(Anywhere);
    EXPECT_THAT(TakeLog(), ElementsAre("a:down", "b:down", "a:up", "b:up"));

    // From here "a" hears nothing, while the frame widget with the same id 1 hears every event
    // along with b, even at a point outside the window.
    b.StartMouseCapture();
    mouse.Click({-20, -20}, MouseButton::Right);
    EXPECT_EQ(b.lastPoint, CPoint(-20, -20));
    b.StopMouseCapture();
    EXPECT_THAT(log, ElementsAre("b:right-down", "frame:right-down", "b:right-up", "frame:right-up", "b:lost",
                                 "frame:lost"));
}

TEST_F(SkinEngineTest, APressTakesTheFocusOnlyFromOutsideTheWindow)
{
    Panel inner, sibling;
    inner.Create(1, &host, CRect(0, 0, 200, 200));
    sibling.Create(2, &host, CRect(400, 0, 500, 100));
    CEdit edit;
    edit.Create(WS_VISIBLE, CRect(0, 0, 50, 20), &inner, 1);

    // The edit is a descendant of both inner and the host, so pressing either leaves the focus
    // where it is. The sibling does not contain it and takes it.
    edit.SetFocus();
    mouse.Click({100, 100});
    mouse.Click(Anywhere);
    EXPECT_EQ(CWnd::GetFocus(), &edit);
    mouse.Click({450, 50}, MouseButton::Right);
    EXPECT_EQ(CWnd::GetFocus(), &sibling);
}

TEST_F(SkinEngineTest, AWidgetThatLosesTheCaptureDoesNotTakeItFromTheNewOwner)
{
    Probe& a = Add("a", 1);
    Probe& b = Add("b", 2);
    // The handler gives the capture up again while it is being told of the loss; by then b is the
    // new owner and must keep it.
    a.onEvent = [&](const std::string& event) {
        if (event == "lost")
            a.StopMouseCapture();
    };
    a.StartMouseCapture();
    b.StartMouseCapture();
    EXPECT_EQ(::GetCapture(), host.m_hWnd);

    a.StartMouseCapture();
    Panel other;
    other.Create(1, &host, CRect(0, 0, 10, 10));
    // Here the capture goes to another window, so the host has to forget its capturing widget
    // without releasing the mouse.
    other.SetCapture();
    EXPECT_EQ(::GetCapture(), other.m_hWnd);
    EXPECT_FALSE(host.IsMouseCapturedWidget());
}

TEST_F(SkinEngineTest, RemovingTheCaptureHolderGivesTheMouseBack)
{
    // Each removal starts with a fresh widget 1 that holds the capture. DestroyWindow has to stay
    // last, because the other rounds need the window.
    const std::function<void()> removals[] = {
        [&] { host.RemoveWidget(1, TRUE); },
        [&] { delete host.RemoveWidget(1, FALSE); },
        [&] { host.RemoveAllWidgets(); },
        [&] { host.DestroyWindow(); },
    };
    for (const auto& remove : removals) {
        Add("a", 1).StartMouseCapture();
        remove();
        EXPECT_EQ(::GetCapture(), nullptr);
        EXPECT_FALSE(host.IsMouseCapturedWidget());
    }
}

TEST_F(SkinEngineTest, ATimerBelongsToItsLastStarterOrElseToAll)
{
    Probe& a = Add("a", 1);
    Probe& b = Add("b", 2);
    AddToFrame("frame", 3);
    b.ShowWidget(FALSE);
    a.StartTimer(4, 1);
    // Starting timer 4 again moves it to b, so only b hears it, although b is hidden.
    b.StartTimer(4, 1);
    ASSERT_TRUE(WaitUntil([&] { return !log.empty(); }));
    EXPECT_THAT(TakeLog(), ElementsAre("b:timer4"));

    // Stopping works even though a is no longer the owner: KillTimer then finds no timer. A tick
    // without an owner goes to the frame widget first and then to the others, hidden ones
    // included.
    a.StopTimer(4);
    EXPECT_FALSE(::KillTimer(host, 4));
    Tick(4);
    EXPECT_THAT(log, ElementsAre("frame:timer4", "a:timer4", "b:timer4"));
}

TEST_F(SkinEngineTest, AHandlerMayChangeTheWidgetsInTheMiddleOfAWalk)
{
    Add("a", 1);
    Add("b", 2).onEvent = [&](const std::string& event) {
        if (event != "down")
            return;
        // Removes a widget already called, the running one and the next one, then reuses id 3. The
        // walk goes on with "d" and skips "new", which joined after it began; "new" first hears
        // the button go up.
        for (const std::uint64_t id : {1, 2, 3})
            host.RemoveWidget(id, TRUE);
        Add("new", 3);
        log.clear();
    };
    Add("c", 3);
    Add("d", 4);
    mouse.Click(Anywhere);
    EXPECT_THAT(log, ElementsAre("d:down", "d:up", "new:up"));
}

class WindowEndedByAWidgetTest : public SkinEngineTest, public testing::WithParamInterface<const char*> {};

TEST_P(WindowEndedByAWidgetTest, NoFurtherWidgetIsCalled)
{
    // Kept as a plain handle because host must not be used once a handler has deleted it.
    const HWND window = host;
    Add("a", 1).onEvent = [&](const std::string& event) {
        if (event == GetParam()) {
            // Drops what was logged before the window ends, such as the click events in the timer1
            // run, so only the clean-up remains to compare.
            log.clear();
            DeleteHost();
        }
    };
    Add("b", 2);
    mouse.Click(Anywhere);
    ::SendMessageW(window, WM_TIMER, 1, 0);
    EXPECT_THAT(log, ElementsAre("a:destroy", "a:deleted", "b:destroy", "b:deleted"));
}

INSTANTIATE_TEST_SUITE_P(InEachEvent, WindowEndedByAWidgetTest, testing::Values("down", "timer1"));

TEST_F(SkinEngineTest, AWidgetMayResizeOrEndTheWindowWhileItIsDrawn)
{
    const GdiLeakCheck gdi;
    int draws = 0;
    Add("a", 1).onEvent = [&](const std::string& event) {
        // The first draw resizes the window, which leads to a second draw, and that one deletes
        // the host in the middle of painting.
        if (event == "draw" && ++draws == 1)
            host.MoveWindow(100, 100, 900, 700);
        else if (event == "draw")
            DeleteHost();
    };
    PumpMessages();
    EXPECT_EQ(draws, 2);
    EXPECT_LE(gdi.Leaked(), 0);
}

TEST_F(SkinEngineTest, RemoveAllGoesByIdAndSurvivesAHostThatJoinsIn)
{
    // Added as 30, 20, 10 but removed as 10, 20, 30. Two handlers remove widgets again during
    // their own destroy event, yet each widget is destroyed and deleted once and in order.
    Add("c", 30);
    Add("b", 20).onEvent = [&](const std::string&) {
        EXPECT_NE(host.GetWidget(20), nullptr);
        host.RemoveAllWidgets();
    };
    Add("a", 10).onEvent = [&](const std::string&) { host.RemoveWidget(10, TRUE); };
    host.RemoveAllWidgets();
    EXPECT_THAT(log,
                ElementsAre("a:destroy", "a:deleted", "b:destroy", "b:deleted", "c:destroy", "c:deleted"));
}

TEST_F(SkinEngineTest, ARedrawWaitsForTheNextPaintUnlessItIsWantedNow)
{
    Probe& a = Add("a", 1);
    // Lets the first paint happen before the counter is attached, so draws counts only what
    // UpdateDraw causes.
    PumpMessages();
    int draws = 0;
    a.onEvent = [&](const std::string& event) { draws += event == "draw"; };
    a.UpdateDraw(FALSE);
    EXPECT_EQ(draws, 0);
    a.UpdateDraw(TRUE);
    EXPECT_EQ(draws, 1);
    // The handler refers to the local draws, and the probe outlives this function.
    a.onEvent = nullptr;
}

TEST_F(SkinEngineTest, FontsFallBackFromTheWidgetToTheWindow)
{
    auto* own = new CFont;
    auto* fonts = new FontResource;
    fonts->AddFont(1, own);
    Probe& a = Add("a", 1);
    a.SetFontResource(fonts);
    // The widget's own resource has no font 0 and the window has no default yet, so nothing is
    // found.
    EXPECT_EQ(a.GetFont(0), nullptr);

    CFont windowDefault;
    host.SetDefaultFont(&windowDefault);
    EXPECT_EQ(a.GetFont(0), &windowDefault);
    EXPECT_EQ(a.GetFont(1), own);

    a.SetFontResource(nullptr);
    host.SetFontResource(fonts);
    EXPECT_EQ(host.GetFont(1), own);
    // A widget falls back to the window's default font, not to the window's font resource, so font
    // 1 is not own here.
    EXPECT_EQ(a.GetFont(1), &windowDefault);
}

TEST_F(SkinEngineTest, ARadioIdBelongsToTheFirstGroupThatHoldsIt)
{
    RadioGroup* groups[] = {new RadioGroup, new RadioGroup};
    // The second group is added twice and takes two places. Of the three entries, index 3 is past
    // the end and removes nothing; removing index 0 twice then leaves the second group once.
    for (RadioGroup* group : {groups[0], groups[1], groups[1]}) {
        group->AddWidget(5);
        host.AddRadioGroup(group);
    }
    EXPECT_EQ(host.GetRadioGroupByWidgetId(5), groups[0]);
    EXPECT_EQ(host.GetRadioGroupByWidgetId(6), nullptr);

    for (const std::uint64_t index : {3, 0, 0})
        host.RemoveAllRadio(index);
    EXPECT_EQ(host.GetRadioGroupCount(), 1u);
    EXPECT_EQ(host.GetRadioGroupByWidgetId(5), groups[1]);
}

}  // namespace
}  // namespace Tarn::Testing
