#include "shell/GalleryFrame.h"
#include "support/GdiLeakCheck.h"
#include "support/Input.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Gallery {
namespace {

using namespace Tarn::Testing;

class GalleryTest : public testing::Test {
protected:
    void SetUp() override
    {
        LoadTheme();
        frame = GalleryFrame::Open();
        ASSERT_NE(frame, nullptr);
        window = frame->GetSafeHwnd();
        PumpMessages();
    }

    void TearDown() override { ::DestroyWindow(window); }

    void ClickCaptionButton(std::uint64_t id)
    {
        CRect rect;
        frame->GetFrameWidget(id)->GetWidgetRect(&rect);
        WndHelper::NonClientToScreen(window, &rect);
        Mouse().Click(rect.CenterPoint());
    }

    /// The page's widgets of that type, in the order they were added.
    template <class Kind>
    static std::vector<Kind*> WidgetsOf(Page& page, std::uint64_t type)
    {
        std::vector<Kind*> found;
        for (std::uint64_t index = 0; index < page.GetWidgetCount(); ++index) {
            if (Widget* widget = page.GetWidgetFromIndex(index); widget->GetWidgetType() == type)
                found.push_back(static_cast<Kind*>(widget));
        }
        return found;
    }

    static CRect RectOf(const Widget& widget)
    {
        CRect rect;
        widget.GetWidgetRect(&rect);
        return rect;
    }

    Application app;
    GalleryFrame* frame = nullptr;
    HWND window = nullptr;
};

TEST_F(GalleryTest, TheCaptionButtonsWork)
{
    ASSERT_NE(frame->ShowPage(L"buttons"), nullptr);
    ClickCaptionButton(Chrome::Maximize);
    EXPECT_EQ(frame->GetSizeType(), SIZE_MAXIMIZED);
    ClickCaptionButton(Chrome::Maximize);
    EXPECT_EQ(frame->GetSizeType(), SIZE_RESTORED);
    ClickCaptionButton(Chrome::Minimize);
    EXPECT_EQ(frame->GetSizeType(), SIZE_MINIMIZED);

    frame->ShowWindow(SW_RESTORE);
    PumpMessages();
    ClickCaptionButton(Chrome::Close);
    EXPECT_FALSE(::IsWindow(window));
}

TEST_F(GalleryTest, ASmallWindowScrollsToTheFarCornerOfThePage)
{
    const Page* page = frame->ShowPage(Pages().front().name);
    frame->MoveWindow(0, 0, 800, 600);
    PumpMessages();
    CRect view;
    page->GetParent()->GetWindowRect(&view);

    Mouse mouse;
    mouse.Wheel(view.CenterPoint(), -10);
    mouse.Drag({view.left + 20, view.bottom + 6}, {view.right, view.bottom + 6});
    CRect shown;
    page->GetWindowRect(&shown);
    EXPECT_EQ(shown.Size(), PageSize);
    EXPECT_EQ(shown.BottomRight(), view.BottomRight());
}

TEST_F(GalleryTest, EveryPageSurvivesAnySizeAndLeavesNothingBehind)
{
    const auto visit = [&](const std::wstring& name) {
        Page* page = frame->ShowPage(name);
        ASSERT_NE(page, nullptr);
        PumpMessages();
        page->Pose();
        for (const CSize size : {CSize(1600, 1000), CSize(300, 200), CSize(0, 0)}) {
            page->MoveWindow(CRect(CPoint(), size));
            PumpMessages();
        }
        frame->ShowPage(Pages().front().name);
        PumpMessages();
    };
    for (const PageInfo& page : Pages())
        EXPECT_EQ(GdiObjectsLeakedBy([&] { visit(page.name); }, 2), 0) << page.name;
    EXPECT_THAT(MissingSkinFiles(), testing::IsEmpty());
}

TEST_F(GalleryTest, AWideWindowShowsThePageInItsMiddle)
{
    const Page* page = frame->ShowPage(L"widgets");
    frame->MoveWindow(0, 0, 1800, 1100);
    PumpMessages();
    CRect view;
    page->GetParent()->GetWindowRect(&view);
    CRect shown;
    page->GetWindowRect(&shown);
    EXPECT_EQ(shown.Size(), PageSize);
    EXPECT_EQ(shown.CenterPoint(), view.CenterPoint());
}

TEST_F(GalleryTest, AFaderReportsTheLevelThatItsMeterShows)
{
    Page& page = *frame->ShowPage(L"widgets");
    PumpMessages();
    const auto faders = WidgetsOf<SliderWidget>(page, WidgetTypeSlider);
    const auto meters = WidgetsOf<ProgressWidget>(page, WidgetTypeProgress);
    const auto upright = [](const Widget* widget) { return widget->IsStyle(SliderStyleVertical); };
    SliderWidget& fader = **std::ranges::find_if(faders, upright);
    ProgressWidget& meter = **std::ranges::find_if(
        meters, [](const Widget* widget) { return widget->IsStyle(ProgressStyleVertical); });

    // At its minimum the thumb lies at the top.
    fader.SetPos(fader.GetRangeMin());
    const int thumb = fader.GetSkinResource()->GetImage(SliderSkinSlots::Thumb)->GetImageHeight();
    const CRect track = RectOf(fader);
    Mouse mouse(page.GetSafeHwnd());
    mouse.Drag({track.CenterPoint().x, track.top + thumb / 2}, {track.CenterPoint().x, track.top + 30});

    ASSERT_GT(fader.GetPos(), fader.GetRangeMin());
    EXPECT_EQ(meter.GetPos(), 100 - fader.GetPos());
    const std::wstring shown = L" " + std::to_wstring(meter.GetPos());
    EXPECT_TRUE(frame->LastEvent().ends_with(shown)) << frame->LastEvent();
}

TEST_F(GalleryTest, EachTabStripNumbersTheTabsThatItAdds)
{
    Page& page = *frame->ShowPage(L"tabs");
    PumpMessages();
    const auto firstTabIs = [](const wchar_t* text) {
        return [text](const TabWidget* tabs) {
            std::wstring first;
            tabs->GetTabText(0, first);
            return first == text;
        };
    };
    const auto strips = WidgetsOf<TabWidget>(page, WidgetTypeTab);
    TabWidget& cameras = **std::ranges::find_if(strips, firstTabIs(L"Overview"));
    TabWidget& searches = **std::ranges::find_if(strips, firstTabIs(L"Today"));

    Mouse mouse(page.GetSafeHwnd());
    for (TabWidget* tabs : {&cameras, &searches}) {
        CRect button;
        tabs->GetNewTabRect(button);
        mouse.Click(button.CenterPoint());
    }
    std::wstring added;
    cameras.GetTabText(cameras.GetTabCount() - 1, added);
    EXPECT_EQ(added, L"Camera 1");
    searches.GetTabText(searches.GetTabCount() - 1, added);
    EXPECT_EQ(added, L"Find 1");
}

BOOL CALLBACK CollectComboBoxEx(HWND window, LPARAM found)
{
    wchar_t name[32] = {};
    ::GetClassNameW(window, name, 32);
    if (std::wstring_view(name) == WC_COMBOBOXEXW && ::IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

TEST_F(GalleryTest, TheIconComboBoxDropsAllItsItems)
{
    Page& page = *frame->ShowPage(L"panes");
    PumpMessages();
    std::vector<HWND> boxes;
    ::EnumChildWindows(page.GetSafeHwnd(), CollectComboBoxEx, reinterpret_cast<LPARAM>(&boxes));
    ASSERT_FALSE(boxes.empty());
    const auto combo = reinterpret_cast<HWND>(::SendMessageW(boxes.front(), CBEM_GETCOMBOCONTROL, 0, 0));

    CRect face;
    ::GetClientRect(combo, &face);
    Mouse(combo).Click(face.CenterPoint());
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ::GetComboBoxInfo(combo, &info);
    ASSERT_TRUE(::IsWindowVisible(info.hwndList));
    CRect list;
    ::GetClientRect(info.hwndList, &list);
    const auto count = ::SendMessageW(info.hwndList, LB_GETCOUNT, 0, 0);
    const auto item = ::SendMessageW(info.hwndList, LB_GETITEMHEIGHT, 0, 0);
    EXPECT_EQ(count, 3);
    EXPECT_GE(list.Height(), count * item);
    EXPECT_FALSE(::GetWindowLongW(info.hwndList, GWL_STYLE) & WS_VSCROLL);
    ::SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

TEST_F(GalleryTest, AZoomedTimelineCutsNoLabelAtItsEdges)
{
    for (const std::wstring day : {L"", L"23-hour day", L"25-hour day"}) {
        Page& page = *frame->ShowPage(L"timeline");
        PumpMessages();
        Mouse mouse(page.GetSafeHwnd());
        for (const ButtonWidget* button : WidgetsOf<ButtonWidget>(page, WidgetTypeButton)) {
            std::wstring text;
            button->GetText(text);
            if (!day.empty() && text == day)
                mouse.Click(RectOf(*button).CenterPoint());
        }
        TimelineCtrl* timeline = nullptr;
        for (std::uint64_t index = 0; index < page.GetControlCount() && !timeline; ++index)
            timeline = dynamic_cast<TimelineCtrl*>(page.GetControlFromIndex(index));
        ASSERT_NE(timeline, nullptr);
        CRect body;
        timeline->GetClientRect(&body);
        body.left += static_cast<int>(timeline->GetChannelSize());
        CClientDC dc(timeline);
        CFont* font = dc.SelectObject(timeline->GetFont(0));
        const int label = dc.GetTextExtent(L"00:00", 5).cx;
        dc.SelectObject(font);

        mouse.Bind(timeline->GetSafeHwnd());
        // At each zoom step, the minutes from mark to mark and the next shorter step that the strip refused.
        for (const auto& [minutes, refused] : {std::pair{30, 15}, {10, 5}, {5, 0}}) {
            mouse.DoubleClick({body.left + body.Width() / 3, static_cast<int>(timeline->GetTimeSize()) / 2});
            const double minute = 60 * timeline->GetSecInterval();
            ASSERT_GT(minutes * minute, timeline->GetTimeSubMark());
            ASSERT_LE(refused * minute, timeline->GetTimeSubMark());

            // Each hour from the start of the day, then the marks inside it, as the timeline places them.
            const int perHour = 60 / minutes;
            const auto markAt = [&](int mark) {
                return static_cast<int>(mark / perHour * 60 * minute) +
                       static_cast<int>(mark % perHour * minutes * minute);
            };
            // A label starts 3 pixels after its mark.
            const auto cutsLabel = [&](int edge) {
                int mark = static_cast<int>(edge / (minutes * minute)) + 1;
                while (markAt(mark) > edge)
                    --mark;
                return edge > markAt(mark) + 3 && edge < markAt(mark) + 3 + label;
            };
            const int start = timeline->GetScrollPos(SB_HORZ);
            EXPECT_FALSE(cutsLabel(start)) << day << ", " << minutes << " minutes, from " << start;
            EXPECT_FALSE(cutsLabel(start + body.Width()))
                << day << ", " << minutes << " minutes, from " << start;
        }
    }
}

}  // namespace
}  // namespace Gallery
