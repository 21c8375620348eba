#include "WidgetTest.h"

#include <mirel/TabWidget.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;
using Slots = TabSkinSlots;

/// The code of a notification, then its payload.
using Note = std::vector<std::int64_t>;

Note NoteOf(tagNotifyMsgHdr& header)
{
    const auto* payload = reinterpret_cast<const std::int64_t*>(&header + 1);
    switch (header.code) {
    case TabNotifySelChanging:
    case TabNotifySelChanged:
    case TabNotifyRemoving: return {header.code, payload[0], payload[1]};
    case TabNotifyInserted:
    case TabNotifyBeginDrag:
    case TabNotifyDragging:
    case TabNotifyEndDrag: return {header.code, payload[0]};
    default: return {header.code};
    }
}

/// Up to three tabs are 150 pixels wide, from x = 0.
CPoint OnTab(int index)
{
    return {index * 150 + 60, 25};
}

CPoint OnClose(int index)
{
    return {index * 150 + 140, 25};
}

class TabTest : public WidgetTest {
protected:
    TabTest()
    {
        skin.Fill({Slots::Strip})
            .HorzBar({Slots::TabCurrent, Slots::Tab, Slots::TabDragged, Slots::TabHover}, 6, 30)
            .FillRange(Slots::TextColorCurrent, Slots::TextColorHover)
            .Picture({Slots::Close, Slots::ClosePressed, Slots::CloseHover}, {10, 10});
        for (std::uint64_t slot = Slots::NewTab; slot <= Slots::NewTabSplitHover; ++slot)
            skin.Picture({slot}, {40, 20});
        host.onWidgetNotify = [this](tagNotifyMsgHdr& header) {
            const Note note = NoteOf(header);
            m_notes.push_back(note);
            return answer(note);
        };
        Refill();
    }

    void Refill(std::uint64_t current = NoId)
    {
        answer = [](const Note&) { return 0; };
        tabs.RemoveAllTabs();
        for (const wchar_t* text : {L"A", L"B", L"C"})
            tabs.AddTab(text, NoId, nullptr);
        Tick(TabTimers::InsertAnimation);
        Tick(TabTimers::InsertAnimation);
        tabs.SetCurTab(current);
        Notes();
    }

    void Restyle(std::uint32_t style)
    {
        tabs.SetStyle(WidgetStyleVisible | style, FALSE);
        Refill();
    }

    /// Makes the handler do this at one code, and answer with its result.
    void On(int code, const std::function<int(const Note&)>& action)
    {
        answer = [=](const Note& note) { return note[0] == code ? action(note) : 0; };
    }

    void StartDrag(int index)
    {
        mouse.Press(OnTab(index));
        mouse.MoveTo(OnTab(index) + CPoint(8, 0));
        Tick(TabTimers::DragDetection);
    }

    /// What was sent since the last call.
    std::vector<Note> Notes() { return std::exchange(m_notes, {}); }

    std::wstring Texts() const
    {
        std::wstring all;
        std::wstring text;
        for (std::uint64_t index = 0; tabs.GetTabText(index, text); ++index)
            all += index == tabs.GetCurTab() ? L'[' + text + L']' : text;
        return all;
    }

    CRect RectOf(std::uint64_t index) const
    {
        CRect rect;
        tabs.GetTabRect(index, rect);
        return rect;
    }

    std::function<int(const Note&)> answer;
    TabWidget& tabs = Place<TabWidget>({0, 0, 500, 40}, TabStyleClose | TabStyleNewTab);

private:
    std::vector<Note> m_notes;
};

TEST_F(TabTest, TabsShareTheRoomUpToTheirLargestSize)
{
    EXPECT_EQ(RectOf(2), CRect(300, 10, 450, 40));
    EXPECT_EQ(Drawn(Slots::NewTab), CRect(450, 10, 490, 30));
    EXPECT_EQ(Drawn(Slots::Strip), CRect(450, 0, 500, 40));
    EXPECT_EQ(Drawn(Slots::Close), CRect(134, 20, 444, 30));
    tabs.AddTab(L"D", NoId, nullptr);
    EXPECT_EQ(RectOf(3), CRect(345, 10, 460, 40));
    EXPECT_EQ(tabs.HitTest({345, 10}), 3u);
    EXPECT_EQ(tabs.HitTest({345, 9}), NoId);

    Restyle(TabStyleVertical);
    tabs.SetWidgetRect({0, 0, 140, 100});
    EXPECT_EQ(RectOf(1), CRect(0, 33, 100, 66));
    tabs.SetTabMaxHeight(20);
    tabs.SetCurTab(0);
    EXPECT_EQ(RectOf(1), CRect(0, 20, 100, 40));
}

// The host's view of the protected hit test, which finds close buttons too.
class ProbedTabs : public TabWidget {
public:
    static std::pair<std::uint64_t, std::uint64_t> PartsAt(const TabWidget& tabs, CPoint point)
    {
        std::uint64_t tab = 7, close = 7;
        using Parts = int (TabWidget::*)(const POINT&, std::uint64_t&, std::uint64_t&) const;
        const Parts hitTest = &ProbedTabs::HitTest;
        (tabs.*hitTest)(point, tab, close);
        return {tab, close};
    }
};

TEST_F(TabTest, EachPartTakesItsFirstAndLastPixelButNotTheNext)
{
    // The host refuses everything, so that the strip stays as it is.
    answer = [](const Note&) { return 1; };
    constexpr std::uint64_t None = NoId;
    const struct {
        CPoint point;
        std::uint64_t tab, close;
        std::int64_t clickSends;  // The code of the first notification of a click, or 0.
    } cases[] = {
        {{0, 10}, 0, None, TabNotifySelChanging},
        {{149, 39}, 0, None, TabNotifySelChanging},
        {{150, 39}, 1, None, TabNotifySelChanging},
        {{449, 10}, 2, None, TabNotifySelChanging},
        {{134, 20}, 0, 0, TabNotifyRemoving},
        {{143, 29}, 0, 0, TabNotifyRemoving},
        {{144, 29}, 0, None, TabNotifySelChanging},
        {{143, 30}, 0, None, TabNotifySelChanging},
        {{133, 20}, 0, None, TabNotifySelChanging},
        {{134, 19}, 0, None, TabNotifySelChanging},
        {{450, 10}, None, None, TabNotifyNewTab},
        {{489, 29}, None, None, TabNotifyNewTab},
        {{490, 29}, None, None, 0},
        {{489, 30}, None, None, 0},
        {{0, 9}, None, None, 0},
        {{0, 0}, None, None, 0},
        {{499, 39}, None, None, 0},
        {{500, 39}, None, None, 0},
        {{0, 40}, None, None, 0},
    };
    for (const auto& [point, tab, close, clickSends] : cases) {
        SCOPED_TRACE(testing::PrintToString(point));
        EXPECT_EQ(tabs.HitTest(point), tab);
        EXPECT_EQ(ProbedTabs::PartsAt(tabs, point), std::pair(tab, close));
        mouse.Click(point);
        const std::vector<Note> notes = Notes();
        EXPECT_EQ(notes.empty() ? 0 : notes.front()[0], clickSends);
    }
}

TEST_F(TabTest, EachLookHasItsBackgroundAndTheIconPrecedesTheText)
{
    skin.Picture({Slots::Icon + 19, Slots::Icon + 20}, {16, 16});
    tabs.SetTabText(0, L"HHH");
    tabs.SetTabIcon(0, 19);
    tabs.SetTabIcon(1, 20);
    tabs.SetCurTab(0);
    mouse.MoveTo(OnClose(2));
    EXPECT_EQ(Drawn(Slots::TabCurrent), RectOf(0));
    EXPECT_EQ(Drawn(Slots::Tab), RectOf(1));
    EXPECT_NEAR(GetGValue(PixelAt(OnTab(2))), (8 * 220 + 255 * 35) / 255.0, 2);
    EXPECT_EQ(Drawn(Slots::CloseHover), CRect(434, 20, 444, 30));
    EXPECT_EQ(Drawn(Slots::Icon + 19), CRect(6, 17, 22, 33));
    EXPECT_NEAR(Drawn(Slots::TextColorCurrent).left, 28, 1);
    EXPECT_FALSE(Shows(Slots::Icon + 20));

    const Canvas canvas(300, 100);
    tabs.DrawDragTab(0, *CDC::FromHandle(canvas.Dc()), {40, 50});
    EXPECT_EQ(CRect(canvas.Snap().Bounds(SlotColor(Slots::TabDragged))), CRect(40, 50, 190, 80));
    EXPECT_GT(canvas.Snap().Count(SlotColor(Slots::TextColorDragged)), 0);
    EXPECT_EQ(canvas.Snap().Count(SlotColor(Slots::Close)), 0);
}

TEST_F(TabTest, SidewaysTextLeavesTheAlignmentOfTheDcAlone)
{
    Restyle(TabStyleVertText);
    tabs.SetWidgetRect({0, 0, 140, 120});
    tabs.SetTabText(0, L"HHH");
    const Canvas canvas(300, 100);
    tabs.DrawDragTab(0, *CDC::FromHandle(canvas.Dc()), {0, 0});
    const CRect text = canvas.Snap().Bounds(SlotColor(Slots::TextColorDragged));
    EXPECT_NEAR(text.CenterPoint().x, 84, 2);
    EXPECT_GE(text.top, 20);
    EXPECT_EQ(::GetTextAlign(canvas.Dc()), UINT{TA_LEFT | TA_TOP});
}

TEST_F(TabTest, AnInsertedTabGrowsInAndDoesNotMoveTheCurrentIndex)
{
    tabs.RemoveTab(2, 0);
    tabs.SetCurTab(0);
    Notes();
    EXPECT_EQ(tabs.InsertTab(3, L"X", NoId, nullptr), NoId);
    EXPECT_EQ(tabs.InsertTab(0, L"X", NoId, nullptr), 0u);
    EXPECT_THAT(Notes(), ElementsAre(Note{TabNotifyInserted, 0}));
    EXPECT_EQ(Texts(), L"[X]AB");
    for (const int right : {12, 112, 150}) {
        EXPECT_EQ(Drawn(Slots::TabCurrent).right, right);
        Tick(TabTimers::InsertAnimation);
    }

    tabs.AddTab(L"Y", NoId, nullptr);
    tabs.RemoveTab(1, 0);
    EXPECT_EQ(Drawn(Slots::Tab).right, 312);
    tabs.RemoveTab(2, 0);
    Tick(TabTimers::InsertAnimation);
    EXPECT_FALSE(StopsTimer(TabTimers::InsertAnimation));
}

TEST_F(TabTest, APressSelectsUnlessTheHostObjects)
{
    mouse.Click(OnTab(1));
    mouse.Click(OnTab(1));
    EXPECT_THAT(Notes(), ElementsAre(Note{TabNotifySelChanging, -1, 1}, Note{TabNotifySelChanged, -1, 1}));
    On(TabNotifySelChanging, [](const Note&) { return 2; });
    mouse.Click(OnTab(2));
    EXPECT_THAT(Notes(), ElementsAre(Note{TabNotifySelChanging, 1, 2}));
    EXPECT_EQ(Texts(), L"A[B]C");
}

TEST_F(TabTest, RemovingATabMovesTheSelection)
{
    const struct {
        std::uint64_t current, removed;
        const wchar_t* texts;
        Note last;
    } cases[] = {{2, 2, L"A[B]", {TabNotifySelChanged, 2, 1}},
                 {1, 1, L"A[C]", {TabNotifySelChanged, 1, 1}},
                 {2, 0, L"B[C]", {TabNotifyRemoving, 0, 9}},
                 {0, 1, L"[A]C", {TabNotifyRemoving, 1, 9}},
                 {NoId, 1, L"AC", {TabNotifyRemoving, 1, 9}}};
    for (const auto& c : cases) {
        Refill(c.current);
        EXPECT_TRUE(tabs.RemoveTab(c.removed, 9));
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_EQ(Notes().back(), c.last);
    }

    tabs.RemoveTab(0, 0);
    tabs.SetCurTab(0);
    Notes();
    tabs.RemoveTab(0, 0);
    EXPECT_THAT(Notes(), ElementsAre(Note{TabNotifyRemoving, 0, 0}, Note{TabNotifySelChanged, 0, 0},
                                     Note{TabNotifyEmpty}));
    EXPECT_EQ(tabs.GetCurTab(), NoId);
    EXPECT_FALSE(tabs.RemoveTab(0, 0));
}

TEST_F(TabTest, RemoveAllTabsAsksAboutEachUnderItsOldIndex)
{
    unsigned char keep = 0;
    tabs.SetTabData(1, &keep);
    On(TabNotifyRemoving, [&](const Note& note) { return tabs.GetTabData(note[1]) == &keep; });
    tabs.RemoveAllTabs();
    EXPECT_THAT(Notes(), ElementsAre(Note{TabNotifyRemoving, 0, 1}, Note{TabNotifyRemoving, 1, 1},
                                     Note{TabNotifyRemoving, 2, 1}));
    EXPECT_EQ(Texts(), L"[B]");

    tabs.SetTabData(0, nullptr);
    host.RemoveAllWidgets();
    EXPECT_THAT(Notes(),
                ElementsAre(Note{TabNotifyRemoving, 0, 1}, Note{TabNotifyAllRemoved}, Note{TabNotifyEmpty}));
}

TEST_F(TabTest, TheSelectionEndsBetweenAllRemovedAndEmpty)
{
    Refill(2);
    std::uint64_t current = NoId;
    On(TabNotifyAllRemoved, [&](const Note&) {
        current = tabs.GetCurTab();
        tabs.AddTab(L"D", NoId, nullptr);
        return 0;
    });
    tabs.RemoveAllTabs();
    EXPECT_EQ(current, 2U);
    EXPECT_EQ(tabs.GetCurTab(), NoId);
    EXPECT_EQ(Texts(), L"D");
}

TEST_F(TabTest, ACloseButtonRemovesWithoutSelecting)
{
    mouse.Drag(OnClose(0), OnClose(1));
    mouse.Press(OnClose(2));
    tabs.RemoveTab(0, 0);
    mouse.MoveTo(OnClose(1));
    EXPECT_EQ(Drawn(Slots::ClosePressed).left, 284);
    mouse.Release();
    EXPECT_THAT(Notes(), ElementsAre(Note{TabNotifyRemoving, 0, 0}, Note{TabNotifyRemoving, 1, 1}));

    Refill();
    mouse.Press(OnClose(0));
    tabs.RemoveTab(0, 0);
    mouse.Release();
    tabs.EnableTabCloseButton(1, FALSE);
    mouse.Click(OnClose(1));
    EXPECT_EQ(Texts(), L"B[C]");
}

TEST_F(TabTest, TheNewTabButtonAppendsUnlessTheHostOrTheStyleSaysNo)
{
    const CPoint leftHalf(455, 20);
    On(TabNotifyNewTab, [](const Note&) { return 1; });
    mouse.Click(leftHalf);
    EXPECT_THAT(Notes(), ElementsAre(Note{TabNotifyNewTab}));
    Refill();
    mouse.Click(leftHalf);
    EXPECT_THAT(Notes(), ElementsAre(Note{TabNotifyNewTab}, Note{TabNotifyInserted, 3}));

    Restyle(TabStyleNewTab | TabStyleNewTabManual | TabStyleSplitNewTab);
    mouse.Press(leftHalf);
    EXPECT_TRUE(Shows(Slots::NewTabPressed));
    mouse.Release();
    mouse.MoveTo({475, 20});
    EXPECT_TRUE(Shows(Slots::NewTabSplitHover));
    mouse.Press();
    EXPECT_TRUE(Shows(Slots::NewTabSplitPressed));
    mouse.Release();
    EXPECT_THAT(Notes(), ElementsAre(Note{TabNotifyNewTab}, Note{TabNotifySplitButton}));
}

TEST_F(TabTest, ADragBeginsAtEightPixelsAndLetsTheHostReorder)
{
    Refill(0);
    On(TabNotifyDragging, [&](const Note& note) { return tabs.SwapTab(note[1], note[1] + 1); });
    mouse.Press(OnTab(0));
    mouse.MoveTo(OnTab(0) + CPoint(7, -7));
    Tick(TabTimers::DragDetection);
    EXPECT_THAT(Notes(), IsEmpty());
    mouse.MoveTo(OnTab(0) + CPoint(0, 8));
    ASSERT_TRUE(WaitUntil([&] { return host.WidgetNotifications().back() == TabNotifyBeginDrag; }));

    tabs.RemoveAllTabs();
    for (const CPoint point : {OnTab(1), OnClose(1), OnTab(2)})
        mouse.MoveTo(point);
    mouse.Release();
    EXPECT_THAT(Notes(), ElementsAre(Note{TabNotifyBeginDrag, 0}, Note{TabNotifyDragging, 0},
                                     Note{TabNotifyDragging, 1}, Note{TabNotifyEndDrag, 2}));
    EXPECT_EQ(Texts(), L"BC[A]");
}

TEST_F(TabTest, ADragEndsOnceHoweverItEnds)
{
    Refill(1);
    On(TabNotifyBeginDrag, [](const Note&) { return 1; });
    StartDrag(1);
    mouse.Release(OnTab(2));
    EXPECT_THAT(Notes(), ElementsAre(Note{TabNotifyBeginDrag, 1}));

    Refill(1);
    StartDrag(1);
    tabs.RemoveTab(0, 0);
    ::ReleaseCapture();
    mouse.Release();
    EXPECT_THAT(Notes(), ElementsAre(Note{TabNotifyBeginDrag, 1}, Note{TabNotifyRemoving, 0, 0},
                                     Note{TabNotifyEndDrag, 0}));

    Refill(1);
    StartDrag(1);
    tabs.RemoveTab(1, 0);
    Notes();
    mouse.Release(OnTab(0));
    EXPECT_THAT(Notes(), ElementsAre(Note{TabNotifyEndDrag, -1}));
}

TEST_F(TabTest, NoDragFollowsAPressWhoseHandlerTookTheCapture)
{
    On(TabNotifySelChanging, [](const Note&) { return ::ReleaseCapture(); });
    StartDrag(1);
    EXPECT_THAT(Notes(), ElementsAre(Note{TabNotifySelChanging, -1, 1}));
}

TEST_F(TabTest, SwappingOtherTabsThanTheCurrentWaitsForTheNextLayout)
{
    EXPECT_FALSE(tabs.SwapTab(1, 1) || tabs.SwapTab(1, 3));
    EXPECT_FALSE(Redraws([&] { tabs.SwapTab(0, 2); }));
    EXPECT_EQ(RectOf(0).left, 300);
    tabs.SetCurTab(0);
    EXPECT_EQ(RectOf(0).left, 0);
    EXPECT_EQ(Texts(), L"[C]BA");
}

TEST_F(TabTest, AHandlerMayChangeTheListUnderAQuestion)
{
    On(TabNotifySelChanging, [&](const Note&) { return !tabs.RemoveTab(0, 0); });
    EXPECT_TRUE(tabs.SetCurTab(2));
    EXPECT_EQ(Texts(), L"B[C]");
    EXPECT_FALSE(tabs.SetCurTab(0));
    EXPECT_EQ(Texts(), L"[C]");

    Refill();
    On(TabNotifyRemoving, [&](const Note&) { return tabs.InsertTab(0, L"X", NoId, nullptr) == NoId; });
    tabs.RemoveTab(1, 0);
    EXPECT_EQ(Texts(), L"XAC");

    Refill();
    On(TabNotifyRemoving, [&](const Note&) {
        tabs.RemoveAllTabs();
        return 0;
    });
    tabs.RemoveTab(1, 0);
    EXPECT_THAT(Notes(),
                ElementsAre(Note{TabNotifyRemoving, 1, 0}, Note{TabNotifyRemoving, 0, 1},
                            Note{TabNotifyRemoving, 2, 1}, Note{TabNotifyAllRemoved}, Note{TabNotifyEmpty}));
}

/// Each notification, and the host that ends the widget or its window inside it.
class TabEndedInsideTest : public EndedInsideTest<TabEndedInsideTest, TabTest> {
public:
    TabEndedInsideTest()
    {
        tabs.SetStyle(WidgetStyleVisible | TabStyleClose | TabStyleNewTab | TabStyleSplitNewTab, FALSE);
        Refill(1);
    }

    void ClickNewTab() { mouse.Click({455, 20}); }
    void ClickSplit() { mouse.Click({475, 20}); }
    void PressAnotherTab() { mouse.Click(OnTab(0)); }
    void CloseTheCurrentTab() { mouse.Click(OnClose(1)); }
    void CloseEveryTab()
    {
        for (int times = 0; times < 3; ++times)
            mouse.Click(OnClose(0));
    }
    void RemoveAll() { tabs.RemoveAllTabs(); }
    void DragATab()
    {
        StartDrag(1);
        mouse.MoveTo(OnTab(2));
        mouse.Release();
    }
};

TEST_P(TabEndedInsideTest, TouchesNothingOfItAfterwards)
{
    Run();
}

INSTANTIATE_TEST_SUITE_P(
    InEachNotification, TabEndedInsideTest,
    TabEndedInsideTest::Rows({{"Inserted", TabNotifyInserted, &TabEndedInsideTest::ClickNewTab},
                              {"NewTab", TabNotifyNewTab, &TabEndedInsideTest::ClickNewTab},
                              {"SplitButton", TabNotifySplitButton, &TabEndedInsideTest::ClickSplit},
                              {"SelChanging", TabNotifySelChanging, &TabEndedInsideTest::PressAnotherTab},
                              {"SelChanged", TabNotifySelChanged, &TabEndedInsideTest::PressAnotherTab},
                              {"Removing", TabNotifyRemoving, &TabEndedInsideTest::CloseTheCurrentTab},
                              {"SelChangedByRemoval", TabNotifySelChanged,
                               &TabEndedInsideTest::CloseTheCurrentTab},
                              {"EmptyByClosing", TabNotifyEmpty, &TabEndedInsideTest::CloseEveryTab},
                              {"RemovingAll", TabNotifyRemoving, &TabEndedInsideTest::RemoveAll},
                              {"AllRemoved", TabNotifyAllRemoved, &TabEndedInsideTest::RemoveAll},
                              {"Empty", TabNotifyEmpty, &TabEndedInsideTest::RemoveAll},
                              {"BeginDrag", TabNotifyBeginDrag, &TabEndedInsideTest::DragATab},
                              {"Dragging", TabNotifyDragging, &TabEndedInsideTest::DragATab},
                              {"EndDrag", TabNotifyEndDrag, &TabEndedInsideTest::DragATab}}),
    TabEndedInsideTest::Name);

}  // namespace
}  // namespace Tarn::Testing
