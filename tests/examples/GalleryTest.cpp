/*
 * Runs the whole gallery application in a real window and works it with the mouse as a user would.
 * The fixture loads the theme, opens the frame and handles the queued messages; each test then
 * shows a page by name, finds widgets by type, text or style, and checks what they report or
 * paint. Messages are pumped after a page change or resize, so that layout and painting are done
 * before anything is measured. Some tests read the result from the screen's pixels or count GDI
 * objects.
 */
#include "shell/GalleryFrame.h"
#include "shell/Palette.h"
#include "support/GdiLeakCheck.h"
#include "support/Input.h"
#include "support/Pixels.h"

#include <gmock/gmock.h>

#include <cmath>
#include <ranges>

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
        // Kept beside the frame because a test may close the window. TearDown and later checks
        // then use the handle and leave the frame pointer alone.
        window = frame->GetSafeHwnd();
        PumpMessages();
    }

    // Destroying a window that is already closed merely fails, so a test that closes the frame
    // needs no special case.
    void TearDown() override { ::DestroyWindow(window); }

    void ClickCaptionButton(std::uint64_t id)
    {
        CRect rect;
        frame->GetFrameWidget(id)->GetWidgetRect(&rect);
        // The Mouse here is bound to no window and clicks at screen coordinates.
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
    // The same button restores a maximized window.
    ClickCaptionButton(Chrome::Maximize);
    EXPECT_EQ(frame->GetSizeType(), SIZE_RESTORED);
    ClickCaptionButton(Chrome::Minimize);
    EXPECT_EQ(frame->GetSizeType(), SIZE_MINIMIZED);

    // A minimized window has no caption button to click, so it is restored and laid out before the
    // last click.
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
    // Scrolls down by wheel. The drag then pulls the horizontal scroll bar, which lies below the
    // view, all the way to the right.
    mouse.Wheel(view.CenterPoint(), -10);
    mouse.Drag({view.left + 20, view.bottom + 6}, {view.right, view.bottom + 6});
    CRect shown;
    page->GetWindowRect(&shown);
    EXPECT_EQ(shown.Size(), PageSize);
    // The corners meet only if both directions scrolled to the end, neither short of it nor
    // beyond.
    EXPECT_EQ(shown.BottomRight(), view.BottomRight());
}

TEST_F(GalleryTest, EveryPageSurvivesAnySizeAndLeavesNothingBehind)
{
    // Shows a page, poses it, resizes it down to nothing and goes back to the first page. The
    // return belongs to the visit, because it lets the page under test go before the objects are
    // counted.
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
    // Checked last, once all pages have been shown and have asked for their pictures.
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
    // The page keeps its size, and the spare room is split evenly both across and down.
    EXPECT_EQ(shown.CenterPoint(), view.CenterPoint());
}

TEST_F(GalleryTest, AFaderReportsTheLevelThatItsMeterShows)
{
    Page& page = *frame->ShowPage(L"widgets");
    PumpMessages();
    const auto faders = WidgetsOf<SliderWidget>(page, WidgetTypeSlider);
    const auto meters = WidgetsOf<ProgressWidget>(page, WidgetTypeProgress);
    const auto upright = [](const Widget* widget) { return widget->IsStyle(SliderStyleVertical); };
    // The search yields an iterator to a pointer, hence the two stars. The page has to hold an
    // upright slider and an upright meter, since the results are used unchecked.
    SliderWidget& fader = **std::ranges::find_if(faders, upright);
    ProgressWidget& meter = **std::ranges::find_if(
        meters, [](const Widget* widget) { return widget->IsStyle(ProgressStyleVertical); });

    // At its minimum the thumb lies at the top.
    fader.SetPos(fader.GetRangeMin());
    const int thumb = fader.GetSkinResource()->GetImage(SliderSkinSlots::Thumb)->GetImageHeight();
    const CRect track = RectOf(fader);
    Mouse mouse(page.GetSafeHwnd());
    // Starts in the middle of the thumb, so that the press takes hold of it, and ends 30 pixels
    // below the top of the track.
    mouse.Drag({track.CenterPoint().x, track.top + thumb / 2}, {track.CenterPoint().x, track.top + 30});

    ASSERT_GT(fader.GetPos(), fader.GetRangeMin());
    // The two run in opposite directions: with the fader at 12 the meter must stand at 88.
    EXPECT_EQ(meter.GetPos(), 100 - fader.GetPos());
    // The leading space makes the whole number match, so a level of 8 is not found in an event
    // ending in 88.
    const std::wstring shown = L" " + std::to_wstring(meter.GetPos());
    EXPECT_TRUE(frame->LastEvent().ends_with(shown)) << frame->LastEvent();
}

TEST_F(GalleryTest, EachTabStripNumbersTheTabsThatItAdds)
{
    Page& page = *frame->ShowPage(L"tabs");
    PumpMessages();
    const auto firstTabIs = [](const wchar_t* text) {
        // The returned test outlives this call, so it takes its own copy of the pointer.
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
    // Adds one tab to each strip. With a shared counter the second strip would name its tab "Find
    // 2".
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

// Called for each descendant window in turn, with the list's address in the second argument.
BOOL CALLBACK CollectComboBoxEx(HWND window, LPARAM found)
{
    wchar_t name[32] = {};
    ::GetClassNameW(window, name, 32);
    if (std::wstring_view(name) == WC_COMBOBOXEXW && ::IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    // FALSE would end the search at this window.
    return TRUE;
}

TEST_F(GalleryTest, TheIconComboBoxDropsAllItsItems)
{
    Page& page = *frame->ShowPage(L"panes");
    PumpMessages();
    std::vector<HWND> boxes;
    ::EnumChildWindows(page.GetSafeHwnd(), CollectComboBoxEx, reinterpret_cast<LPARAM>(&boxes));
    ASSERT_FALSE(boxes.empty());
    // ComboBoxEx wraps an ordinary combo box, and it is the inner one that opens the list.
    const auto combo = reinterpret_cast<HWND>(::SendMessageW(boxes.front(), CBEM_GETCOMBOCONTROL, 0, 0));

    CRect face;
    ::GetClientRect(combo, &face);
    Mouse(combo).Click(face.CenterPoint());
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless the size is filled in first.
    info.cbSize = sizeof info;
    ::GetComboBoxInfo(combo, &info);
    ASSERT_TRUE(::IsWindowVisible(info.hwndList));
    CRect list;
    ::GetClientRect(info.hwndList, &list);
    const auto count = ::SendMessageW(info.hwndList, LB_GETCOUNT, 0, 0);
    const auto item = ::SendMessageW(info.hwndList, LB_GETITEMHEIGHT, 0, 0);
    EXPECT_EQ(count, 3);
    // All three rows must fit without a scroll bar. The list is a window of its own, so its client
    // height can be compared with the rows directly.
    EXPECT_GE(list.Height(), count * item);
    EXPECT_FALSE(::GetWindowLongW(info.hwndList, GWL_STYLE) & WS_VSCROLL);
    ::SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

/// Where the time strip of a horizontal timeline shows its labels: the first column and the width of each, in
/// pixels from the strip's start, read from the pixels of the labels' colour. Letters of one label stand
/// closer than the width of a letter; labels stand farther apart.
std::vector<std::pair<int, int>> LabelsInStrip(TimelineCtrl& timeline)
{
    CRect strip;
    timeline.GetClientRect(&strip);
    strip.left += static_cast<int>(timeline.GetChannelSize());
    strip.bottom = static_cast<int>(timeline.GetTimeSize());
    CClientDC dc(&timeline);
    // The metrics are those of the font in the device context, so the labels' font is selected for
    // the reading and the old one put back.
    CFont* font = dc.SelectObject(timeline.GetFont(TimelineFontSlots::Text));
    TEXTMETRICW metrics{};
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(font);

    const Snapshot pixels = Snapshot::OfClient(timeline.GetSafeHwnd()).Crop(strip);
    std::vector<std::pair<int, int>> labels;
    // Far enough to the left that ink in column 0 already starts a label, so there is one to widen
    // below.
    int lastInk = -metrics.tmAveCharWidth - 1;
    for (int x = 0; x < pixels.Width(); ++x) {
        bool ink = false;
        for (int y = 0; y < pixels.Height() && !ink; ++y)
            ink = pixels.At({x, y}) == Palette::TextDim;  // The page writes the times in this.
        if (!ink)
            continue;
        // With an average letter width of 6, ink in columns 10 to 14 and 17 to 20 is one label,
        // starting at 10 and 11 wide. Ink at 40 starts the next.
        if (x - lastInk > metrics.tmAveCharWidth)
            labels.emplace_back(x, 0);
        labels.back().second = x + 1 - labels.back().first;
        lastInk = x;
    }
    return labels;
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
            // An empty name must not match a button without a caption.
            if (!day.empty() && text == day)
                mouse.Click(RectOf(*button).CenterPoint());
        }
        TimelineCtrl* timeline = nullptr;
        for (std::uint64_t index = 0; index < page.GetControlCount() && !timeline; ++index)
            timeline = dynamic_cast<TimelineCtrl*>(page.GetControlFromIndex(index));
        ASSERT_NE(timeline, nullptr);
        timeline->RemoveAllBookmarks(TRUE);  // Their flags stand in the strip too.
        CRect client;
        timeline->GetClientRect(&client);
        const int stripStart = static_cast<int>(timeline->GetChannelSize());
        // A third of the way along the strip and halfway down it: with 100 pixels of channels in a
        // client 1000 wide, x is 100 + 300 = 400.
        const CPoint inStrip(stripStart + (client.Width() - stripStart) / 3,
                             static_cast<int>(timeline->GetTimeSize()) / 2);

        // Each step zooms in, and the last reaches the deepest zoom, whose marks the page fits to the strip.
        mouse.Bind(timeline->GetSafeHwnd());
        for (int step = 1; step <= 3; ++step) {
            const double pixelsPerSecond = timeline->GetSecInterval();
            mouse.DoubleClick(inStrip);
            ASSERT_GT(timeline->GetSecInterval(), pixelsPerSecond);

            // Every label is HH:mm, and the font's digits are of one width: a label that an edge cuts is
            // narrower than the others.
            const auto labels = LabelsInStrip(*timeline);
            // A single label would be compared with itself and always pass.
            ASSERT_GE(labels.size(), 2U);
            const int whole = std::ranges::max(labels | std::views::values);
            for (const auto& [start, width] : labels)
                EXPECT_EQ(width, whole)
                    << day << ", step " << step << ", a label at " << start << " of the strip, "
                    << "scrolled to " << timeline->GetScrollPos(SB_HORZ);
        }
        // At the deepest zoom an hour is as wide as the timeline allows. The product is rounded,
        // because the width of a second is a fraction.
        EXPECT_EQ(std::lround(timeline->GetSecInterval() * 3600),
                  static_cast<long>(timeline->GetHourMaxInterval()))
            << day;
    }
}

}  // namespace
}  // namespace Gallery
