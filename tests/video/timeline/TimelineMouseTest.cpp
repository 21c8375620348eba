/*
 * Drives the timeline with mouse, wheel, scroll and timer messages and checks what it reports to
 * its parent and what state it is left in. The fixture's handler passes each notification to Note,
 * which turns thumb, range and zoom records into Reports in whole minutes that a test compares in
 * order. Tests about bookmarks or about re-entry put their own handler in its place, and nothing
 * is added to reports from then on. Most expected pixels follow from 20 pixels an hour at scale 1
 * and 60 at scale 3, where one pixel is one minute.
 */
#include "TimelineFixture.h"

#include <algorithm>

namespace Tarn::Testing {
namespace {

/// A notification about the thumb, or the range, with its times in minutes of the day.
struct Report {
    int code;
    // Holds the thumb's time or the range's start. For a zoom it holds 1 for in and 0 for out.
    int start;
    // Stays 0 for a thumb or a zoom, so that their expected values can leave it out.
    int end = 0;

    bool operator==(const Report&) const = default;
};

void PrintTo(const Report& report, std::ostream* out)
{
    *out << report.code << ": " << report.start << ", " << report.end;
}

class TimelineMouseTest : public TimelineFixture {
protected:
    TimelineMouseTest()
    {
        host.onNotify = [this](NMHDR& header) {
            Note(header);
            return 0;
        };
    }

    void Note(NMHDR& header)
    {
        const auto minutes = [&](std::int64_t time) {
            // Half a minute is added so that the division rounds to the nearest minute: 269
            // minutes and 40 seconds give 270, not 269.
            return static_cast<int>((time - Time(0) + TicksPerMinute / 2) / TicksPerMinute);
        };
        const int code = static_cast<int>(header.code);
        if (code == TimelineNotifyThumbChanging || code == TimelineNotifyThumbChanged)
            reports.push_back({code, minutes(RecordOf<TimelineThumbNotify>(header).time)});
        if (code == TimelineNotifyRangeChanging || code == TimelineNotifyRangeChanged) {
            const auto& range = RecordOf<TimelineRangeNotify>(header);
            reports.push_back({code, minutes(range.start), minutes(range.end)});
        }
        if (code == TimelineNotifyZoomed)
            reports.push_back({code, RecordOf<TimelineZoomNotify>(header).zoomIn});
    }

    // 80 across is 50 past the time strip, in the first camera's row while three cameras are
    // shown.
    CPoint InBody(double hours) const { return Point(At(hours), 80); }

    std::int64_t Thumb() const
    {
        std::int64_t time = 0;
        timeline->GetThumbBar(time);
        return time;
    }

    int PositionOf(std::int64_t time) const
    {
        int position = 0;
        timeline->TimeToPos(time, position, FALSE);
        return position;
    }

    UINT_PTR BackwardTimer() const { return GetParam() ? TimelineTimerScrollUp : TimelineTimerScrollLeft; }

    std::vector<Report> reports;
};

INSTANTIATE_IN_BOTH_LAYOUTS(TimelineMouseTest);

TEST_P(TimelineMouseTest, TheLeftButtonDragsTheThumbUpToTheLastSecond)
{
    // A click on the time strip must leave the thumb alone: the list below begins with the drag's
    // own press at 02:00.
    mouse.Click(Point(At(3), 10));
    mouse.Drag(InBody(2), InBody(4.5));
    EXPECT_THAT(reports, ElementsAre(Report{TimelineNotifyThumbChanging, 120},
                                     Report{TimelineNotifyThumbChanging, 270},
                                     Report{TimelineNotifyThumbChanged, 270}));
    EXPECT_EQ(::GetFocus(), timeline->m_hWnd);
    EXPECT_EQ(::GetCapture(), nullptr);

    // 25 hours lie at 60 + 500 = 560, beyond the control's 541 pixels, so the thumb stops at the
    // day's last second.
    mouse.Drag(InBody(2), InBody(25));
    EXPECT_EQ(Thumb(), Time(24) - TicksPerSecond);
    // The button is released over a channel's header, yet a drag that ends there does not count as
    // a click on the channel.
    mouse.Drag(InBody(2), Point(5, 80));
    EXPECT_EQ(Thumb(), Time(0));
    EXPECT_THAT(host.Notifications(), testing::Not(testing::Contains(TimelineNotifyChannelClick)));
}

TEST_P(TimelineMouseTest, TheRightButtonDragsAnOrderedRangeThatControlSnaps)
{
    const auto control = keyboard.Hold(VK_CONTROL);
    // With Control held, 10.4 snaps to 10 (600 minutes) and 7.6 to 8 (480). The drag runs
    // backwards, so the range's start has to become the smaller value.
    mouse.Drag(InBody(10.4), InBody(7.6), MouseButton::Right);
    EXPECT_THAT(reports, ElementsAre(Report{TimelineNotifyRangeChanging, 600, 600},
                                     Report{TimelineNotifyRangeChanging, 480, 600},
                                     Report{TimelineNotifyRangeChanged, 480, 600}));
}

TEST_P(TimelineMouseTest, TheOtherButtonTakesADragOver)
{
    mouse.Press(InBody(2));
    mouse.Press(MouseButton::Right);
    // Releasing the left button does nothing any more: the range drag has taken over, and no final
    // thumb notification follows.
    mouse.Release(MouseButton::Left);
    mouse.Release(InBody(3), MouseButton::Right);
    EXPECT_THAT(host.Notifications(), ElementsAre(TimelineNotifyThumbChanging, TimelineNotifyRangeChanging,
                                                  TimelineNotifyRangeChanging, TimelineNotifyRangeChanged));
}

TEST_P(TimelineMouseTest, WhatIsDisabledOrLacksItsStyleDoesNotReact)
{
    const auto tryDrags = [&] {
        mouse.Drag(InBody(2), InBody(3));
        mouse.Drag(InBody(2), InBody(3), MouseButton::Right);
    };
    timeline->SetDisableFlags(TimelineDisableThumbBar | TimelineDisableThumbRange | TimelineDisableZoom);
    tryDrags();
    mouse.DoubleClick(Point(At(3), 5));
    // The new control has no disable flags but lacks both styles, so this time the missing styles
    // alone have to stop the drags.
    Open(0);
    tryDrags();
    EXPECT_THAT(host.notifications, IsEmpty());
}

TEST_P(TimelineMouseTest, HoldingADragOutsideScrollsFasterFurtherOut)
{
    timeline->SetCurScale(3);
    Scroll(axes.TimeScrollBar(), SB_THUMBPOSITION, 200);
    // At scale 3 and scroll 200 the press at pixel 100 means (100 - 60 + 200) / 60 = 4 hours, not
    // 2.
    mouse.Press(InBody(2));
    mouse.MoveTo(Point(Header - 35, 80));
    reports.clear();
    // The timer message is sent by hand so that a single scroll step can be measured.
    timeline->SendMessage(WM_TIMER, BackwardTimer());
    // 35 pixels outside the body scroll by 8, from 200 to 192. The 5 pixels further down scroll by
    // only 5, to 187.
    EXPECT_EQ(TimeScroll(), 192);
    mouse.MoveTo(Point(Header - 5, 80));
    timeline->SendMessage(WM_TIMER, BackwardTimer());
    EXPECT_EQ(TimeScroll(), 187);
    // The thumb is held at the visible edge and moves with the scrolling: 187 pixels at a pixel a
    // minute make 03:07.
    EXPECT_EQ(PositionOf(Thumb()), Header);
    // The list was cleared after the first move outside, so neither the timer's steps nor the
    // second move may add a report.
    EXPECT_THAT(reports, IsEmpty());

    mouse.MoveTo(Point(Length + 50, 80));
    // Beyond the far end no message is sent by hand, so this passes only if the control's own
    // timer runs.
    EXPECT_TRUE(WaitUntil([&] { return TimeScroll() > 250; }));
}

TEST_P(TimelineMouseTest, LosingTheCaptureEndsTheDragQuietly)
{
    timeline->SetCurScale(3);
    Scroll(axes.TimeScrollBar(), SB_THUMBPOSITION, 200);
    mouse.Press(InBody(2));
    const std::int64_t thumb = Thumb();
    ::ReleaseCapture();
    // KillTimer fails for a timer that does not exist, which shows that the lost capture left
    // neither this one nor the next id running.
    EXPECT_FALSE(timeline->KillTimer(BackwardTimer()));
    EXPECT_FALSE(timeline->KillTimer(BackwardTimer() + 1));

    mouse.MoveTo(Point(5, 5));
    timeline->SendMessage(WM_TIMER, BackwardTimer());
    mouse.Release(InBody(9));
    // Neither the move, the late timer message nor the release may change the thumb or the scroll
    // position.
    EXPECT_EQ(std::pair(Thumb(), TimeScroll()), std::pair(thumb, 200));
    EXPECT_THAT(host.Notifications(), ElementsAre(TimelineNotifyThumbChanging));
}

TEST_P(TimelineMouseTest, DoubleClicksZoomAroundTheTimeUnderThePointer)
{
    AddBookmark(1, 5);
    // The bookmark lies on the time strip, where a double click would otherwise zoom; on its image
    // it must not.
    mouse.DoubleClick(OnBookmark(5));
    // At scale 1 there is nothing to zoom out of, so this reports nothing either.
    mouse.DoubleClick(Point(At(15), 5), MouseButton::Right);
    EXPECT_THAT(reports, IsEmpty());

    mouse.DoubleClick(Point(At(15), 5));
    EXPECT_EQ(timeline->GetCurScale(), 3.0);
    // 15 hours are 900 pixels at scale 3 and the pointer is 300 past the header, so a scroll of
    // 600 keeps the time in place.
    EXPECT_EQ(PositionOf(Time(15)), At(15));
    mouse.DoubleClick(Point(At(15), 5), MouseButton::Right);
    EXPECT_EQ(TimeScroll(), 0);
    EXPECT_FALSE(timeline->GetStyle() & (WS_HSCROLL | WS_VSCROLL));
    EXPECT_THAT(reports, ElementsAre(Report{TimelineNotifyZoomed, 1}, Report{TimelineNotifyZoomed, 0}));
}

TEST_P(TimelineMouseTest, OnlyTheTimeStripZoomsToItsFirstAndLastPixel)
{
    // The strip runs from 60 to 539 along and from 0 to 29 across. The last two cases are one
    // pixel before it along the axis and one pixel past it across.
    const struct {
        int along, across;
        bool zooms;
    } cases[] = {
        {Header, 0, true},
        {At(24) - 1, Strip - 1, true},
        {Header - 1, 5, false},
        {Header, Strip, false},
    };
    for (const auto& [along, across, zooms] : cases) {
        // An earlier case may have zoomed in, so each one starts again at scale 1.
        timeline->ResetScale();
        reports.clear();
        mouse.DoubleClick(Point(along, across));
        // Only zooming in is counted, because the press in the body also reports the thumb.
        const auto zoomsIn = std::ranges::count(reports, Report{TimelineNotifyZoomed, 1});
        EXPECT_EQ(zoomsIn, zooms ? 1 : 0) << along << " along, " << across << " across";
    }
}

TEST_P(TimelineMouseTest, AZoomThatCannotKeepTheTimeUnderThePointerIsNotReported)
{
    // The last pixel lies beyond the day and stands for midnight, which a day that begins at 01:00 lacks.
    timeline->SetTimeZone(ZoneChangingAt(0, 120));
    // From here the control's zone and date differ from those that Time uses, so this test
    // compares no times.
    timeline->SetDate(SpringDay.year, SpringDay.month, SpringDay.day);
    ASSERT_EQ(timeline->GetHours(), 23u);
    mouse.DoubleClick(Point(Length - 1, 5));
    // The zoom itself does happen; only the scrolling to the pointer's time and the report are
    // left out.
    EXPECT_EQ(timeline->GetCurScale(), 3.0);
    EXPECT_EQ(TimeScroll(), 0);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_P(TimelineMouseTest, TheTimeAxisScrollsByHalfHoursPagesAndToTimes)
{
    timeline->SetCurScale(3);
    const int page = Length - Header;
    // The zoomed day is 24 * 60 = 1440 long and a page is 481, so the position ranges from 0 to
    // 959. A line is 30 pixels, half an hour.
    const std::pair<int, int> steps[] = {
        {SB_LINEDOWN, 30},    {SB_PAGEDOWN, 30 + page},     {SB_LINEUP, page},
        {SB_ENDSCROLL, page}, {SB_THUMBTRACK, 1440 - page}, {SB_PAGEUP, 1440 - 2 * page},
        {SB_PAGEUP, 0}};
    for (const auto& [code, position] : steps) {
        // Only SB_THUMBTRACK uses the 40,000, and it has to stop at 959. That leaves 478 after one
        // page up, and the next page stops at 0 instead of -3.
        Scroll(axes.TimeScrollBar(), code, 40'000);
        EXPECT_EQ(TimeScroll(), position) << "code " << code;
    }

    timeline->SetThumbBar(Time(10), TRUE);
    // A time brought into view lands 20 pixels inside the edge: 10 hours are at 600, so the scroll
    // becomes 580.
    EXPECT_EQ(PositionOf(Time(10)), Header + 20);
    timeline->SetThumbRange(Time(12), Time(14), TRUE, TRUE);
    EXPECT_EQ(PositionOf(Time(12)), Header + 20);
    // The last argument picks the end to show. With FALSE the range's end has to lie 20 pixels
    // before the far edge.
    timeline->SetThumbRange(Time(12), Time(14), TRUE, FALSE);
    EXPECT_EQ(PositionOf(Time(14)), Length - 20);
}

TEST_P(TimelineMouseTest, ScrollingTheChannelsMovesButtonsAndBringsTheirBars)
{
    AddCameras(30);
    timeline->AddRecData(Camera(15), Time(1), Time(5), Motion);
    timeline->UpdateRecData();
    // Brings the pointer into the body before the wheel turns.
    mouse.Click(InBody(20));
    mouse.Wheel(-1);
    mouse.Wheel(-1);
    mouse.Wheel(1);
    // Two notches down and one up leave one, which is worth 15. The line step below adds 30.
    EXPECT_EQ(ChannelScroll(), 15);
    Scroll(axes.ChannelScrollBar(), SB_LINEDOWN);
    EXPECT_EQ(ChannelScroll(), 45);

    timeline->SetScrollChannel(15);
    // The channels run from 0 to 29, so this call has to leave channel 15 in front.
    timeline->SetScrollChannel(30);
    std::pair<std::uint64_t, std::uint64_t> view;
    timeline->GetViewChannel(view.first, view.second);
    EXPECT_THAT(view, testing::Pair(15, 25));
    // Channel 15 is now the first row, so its bar begins 10 past the strip; without the scrolling
    // it would not be visible.
    EXPECT_EQ(axes.Across(Drawn(Slots::RecordColor)), (Span{Strip + 10, Strip + 20}));
    // The buttons that scrolled past the strip must not show through the corner.
    EXPECT_EQ(PixelAt(Point(5, 5)), SlotColor(Slots::Corner));

    host.ForgetEvents();
    mouse.Click(Point(5, 15));
    EXPECT_THAT(host.notifications, IsEmpty()) << "a button under the corner was clicked";
}

TEST_P(TimelineMouseTest, ThePointerHoversAndSelectsTheTopmostBookmark)
{
    const Guid lower = AddBookmark(1, 5);
    const Guid upper = AddBookmark(2, 5);
    mouse.Click(OnBookmark(5));
    // Both images lie on the same spot; the bookmark added last is on top and alone takes the
    // hover and the selection.
    EXPECT_EQ(std::pair(StateOf(lower), StateOf(upper)),
              std::pair(0u, TimelineBookmarkHover | TimelineBookmarkSelected));
    // A second click takes the selection back, and moving away ends the hover, so the state
    // returns to 0.
    mouse.Click(OnBookmark(5));
    mouse.MoveTo(InBody(9));
    EXPECT_EQ(StateOf(upper), 0u);

    // An answer other than 0 refuses a change, so the click can neither hover nor select the
    // bookmark.
    host.onNotify = [](NMHDR&) { return 1; };
    mouse.Click(OnBookmark(5));
    EXPECT_EQ(StateOf(upper), 0u);
}

TEST_P(TimelineMouseTest, HoverChangesAreAskedAboutTheTopmostBookmarkFirst)
{
    AddBookmark(5, 5);
    AddBookmark(6, 9);
    using Asked = std::pair<std::uint64_t, bool>;  // The bookmark, and whether it is to be hovered.
    std::vector<Asked> asked;
    host.onNotify = [&](NMHDR& header) {
        // Each notification is read as a bookmark record, so the moves below must not raise any
        // other kind.
        const auto& record = RecordOf<TimelineBookmarkNotify>(header);
        asked.emplace_back(record.id.low, (record.newState & TimelineBookmarkHover) != 0);
        return 0;
    };
    const std::tuple<const char*, CPoint, std::vector<Asked>> moves[] = {
        {"onto 5", OnBookmark(5), {{5, true}}},
        {"from 5 onto 6", OnBookmark(9), {{6, true}, {5, false}}},
        {"from 6 onto 5", OnBookmark(5), {{6, false}, {5, true}}},
        {"off 5", InBody(12), {{5, false}}}};
    for (const auto& [move, point, expected] : moves) {
        asked.clear();
        mouse.MoveTo(point);
        EXPECT_THAT(asked, testing::ElementsAreArray(expected)) << move;
    }
}

/// The parent, asked about a bookmark, takes it out and sets another under its id: the change goes to the new
/// one, and nothing of the old one's state comes with it.
TEST_P(TimelineMouseTest, AnAllowedChangeGoesToTheBookmarkThatHoldsTheIdAfterTheAnswer)
{
    const Guid id{1, 1};
    // Each way starts with one state flag set and asks for the other, so a flag carried over from
    // the old bookmark would show in the result.
    const struct {
        const char* way;
        std::uint32_t before, requested;
        std::function<void()> change;
    } ways[] = {
        {"click", TimelineBookmarkHover, TimelineBookmarkSelected, [&] { mouse.Click(OnBookmark(5)); }},
        {"SelectBookmark", TimelineBookmarkHover, TimelineBookmarkSelected,
         [&] { timeline->SelectBookmark(id, TRUE, TRUE); }},
        {"SelectAllBookmarks", TimelineBookmarkHover, TimelineBookmarkSelected,
         [&] { timeline->SelectAllBookmarks(TRUE, TRUE); }},
        {"hover", TimelineBookmarkSelected, TimelineBookmarkHover, [&] { mouse.MoveTo(OnBookmark(5)); }}};
    for (const auto& [way, before, requested, change] : ways) {
        SCOPED_TRACE(way);
        Open();
        // The pointer may still rest on the bookmark's place from the previous way, which would
        // hover the new one too early.
        mouse.Park();
        AddBookmark(1, 5);
        if (before == TimelineBookmarkHover)
            mouse.MoveTo(OnBookmark(5));
        else
            timeline->SelectBookmark(id, TRUE, TRUE);
        ASSERT_EQ(StateOf(id), before);

        bool replaced = false;
        host.onNotify = [&](NMHDR& header) {
            const auto& record = RecordOf<TimelineBookmarkNotify>(header);
            // The exchange comes last, so it is reached only by the requested change. It sets the
            // flag before the bookmark is swapped, so a nested notification cannot swap it again.
            if (header.code == static_cast<UINT>(TimelineNotifyBookmarkStateChanging) &&
                (record.newState & requested) && !std::exchange(replaced, true)) {
                timeline->RemoveBookmark(id, FALSE);
                timeline->SetBookmark({id, 0, {}, Time(9), 7, {}}, TRUE);
            }
            return 0;
        };
        change();
        // The handler refers to this round's locals, and the next Open destroys this timeline,
        // which still holds a bookmark.
        host.onNotify = nullptr;
        EXPECT_TRUE(replaced);
        TimelineCtrl::Bookmark now;
        ASSERT_TRUE(timeline->GetBookmark(id, now));
        // The state has to equal the requested flag alone, and the time and value show that the
        // replacement received it.
        EXPECT_EQ(std::tuple(now.state, now.time, now.value), std::tuple(requested, Time(9), 7));
    }
}

TEST_P(TimelineMouseTest, TheParentMayDoAnythingInsideAnyNotification)
{
    // The reactions grow harsher: emptying the control, changing it from within, destroying its
    // window and deleting the object while its own code is still on the stack.
    const std::function<void()> reactions[] = {
        [&] {
            timeline->RemoveAllChannels();
            timeline->RemoveAllBookmarks(TRUE);
            timeline->EnableCorner(FALSE);
        },
        [&] {
            timeline->SelectAllBookmarks(TRUE, TRUE);
            timeline->AddChannel(Camera(7));
            timeline->SetBookmark({Camera(7), 0, {}, Time(1), 0, {}}, TRUE);
            timeline->SetVertTimeline(!GetParam());
        },
        [&] { timeline->DestroyWindow(); }, [&] { timeline.reset(); }};
    // Each entry pairs a notification with an action that raises it. The mouse actions take their
    // points from the axes and constants alone, so a drag can go on after timeline has become
    // null.
    const std::pair<int, std::function<void()>> actions[] = {
        {TimelineNotifyThumbChanging, [&] { mouse.Drag(InBody(2), InBody(3)); }},
        {TimelineNotifyThumbChanged, [&] { mouse.Drag(InBody(2), InBody(3)); }},
        {TimelineNotifyRangeChanging, [&] { mouse.Drag(InBody(2), InBody(3), MouseButton::Right); }},
        {TimelineNotifyRangeChanged, [&] { mouse.Drag(InBody(2), InBody(3), MouseButton::Right); }},
        {TimelineNotifyCornerClick, [&] { mouse.Click(Point(5, 5)); }},
        {TimelineNotifyChannelClick, [&] { mouse.Click(Point(5, 80)); }},
        {TimelineNotifyZoomed, [&] { mouse.DoubleClick(Point(At(15), 5)); }},
        {TimelineNotifyBookmarkStateChanging, [&] { mouse.Click(OnBookmark(5)); }},
        {TimelineNotifyBookmarkStateChanging, [&] { timeline->SelectAllBookmarks(TRUE, TRUE); }},
        {TimelineNotifyBookmarkRemoving, [&] { timeline->RemoveAllBookmarks(TRUE); }},
        {TimelineNotifyBookmarkRemoving, [&] { timeline->DestroyWindow(); }}};

    for (const auto& react : reactions) {
        // Both loops use references because the trace works out the indexes from the elements'
        // addresses.
        for (const auto& action : actions) {
            SCOPED_TRACE(testing::Message()
                         << "reaction " << &react - reactions << ", action " << &action - actions);
            Open();
            timeline->EnableCorner(TRUE);
            // Gives the corner its place at once, so that the click at (5, 5) finds it.
            timeline->RecalcLayout(FALSE);
            AddBookmark(1, 5);
            AddBookmark(2, 9);
            int reacted = 0;
            host.onNotify = [&](NMHDR& header) {
                if (static_cast<int>(header.code) == action.first) {
                    ++reacted;
                    react();
                }
                return 0;
            };
            action.second();
            mouse.Park();
            // Cleared before the next Open, as the handler refers to this round's counter and the
            // old control may still notify.
            host.onNotify = nullptr;
            // More than one is allowed, since a drag reports several changes and a reaction may
            // raise the same notification again.
            EXPECT_GT(reacted, 0);
            // The mouse must be free again even when the window went away in the middle of a drag.
            EXPECT_EQ(::GetCapture(), nullptr);
        }
    }
}

}  // namespace
}  // namespace Tarn::Testing
