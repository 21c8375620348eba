/*
 * Checks what a timeline control keeps for its day: the records of each channel, the list of hours
 * and the bookmarks. Tests set content through the control and read it back by index, by time or
 * by place on the axis. The date decides which records fit and how many hours there are, so it is
 * set before the content that depends on it. A handler in host.onNotify plays the parent, and its
 * nonzero answer to a bookmark notification refuses the change.
 */
#include "TimelineFixture.h"

namespace Tarn::Testing {
namespace {

using Bookmark = TimelineCtrl::Bookmark;

using TimelineContentTest = TimelineFixture;
INSTANTIATE_IN_BOTH_LAYOUTS(TimelineContentTest);

TEST_P(TimelineContentTest, RecordsAreCutToTheDayOrRefused)
{
    // Times are hours from the start of the day, which ends a millisecond before the next one.
    // Touching midnight is enough, so -30 to 0 leaves a record of no length, while ending one tick
    // earlier is refused. So are a time of 0 and an end before the start.
    const std::int64_t lastMillisecond = Time(24) - TicksPerMillisecond;
    using Times = std::pair<std::int64_t, std::int64_t>;
    const std::pair<Times, std::optional<Times>> cases[] = {
        {{Time(-1), Time(1)}, Times{Time(0), Time(1)}},
        {{Time(10), Time(26)}, Times{Time(10), lastMillisecond}},
        {{Time(-30), Time(0)}, Times{Time(0), Time(0)}},
        {{Time(-2), Time(0) - 1}, std::nullopt},
        {{Time(24), Time(25)}, std::nullopt},
        {{0, Time(1)}, std::nullopt},
        {{Time(1), 0}, std::nullopt},
        {{Time(2), Time(1)}, std::nullopt}};
    for (const auto& [given, kept] : cases) {
        // Empties the channel so that index 0 can be only the record of this case.
        timeline->RemoveAllRecDatas(Camera(0));
        EXPECT_EQ(timeline->AddRecData(Camera(0), given.first, given.second, Motion), kept.has_value());
        const TimelineCtrl::RecData* record = timeline->GetVideoRecData(Camera(0), 0);
        EXPECT_EQ(record ? std::optional(Times(record->start, record->end)) : std::nullopt, kept);
    }
    EXPECT_FALSE(timeline->AddRecData(Camera(9), Time(1), Time(2), Motion));
    EXPECT_FALSE(timeline->AddRecData(nullptr));
}

TEST_P(TimelineContentTest, ACutRecordKeepsARepeatedLastHour)
{
    // Going back at minute 1440 repeats the hour from 23:00. The day has 25 hours, and a cut after
    // 24 would lose the last one.
    timeline->SetTimeZone(ZoneChangingAt(0, 1440));
    timeline->SetDate(AutumnDay.year, AutumnDay.month, AutumnDay.day);
    timeline->AddRecData(Camera(0), Time(-5, AutumnDay), Time(40, AutumnDay), Motion);
    const TimelineCtrl::RecData* record = timeline->GetVideoRecData(Camera(0), 0);
    EXPECT_EQ(record->end - record->start, 25 * TicksPerHour - TicksPerMillisecond);
}

TEST_P(TimelineContentTest, FirstAndLastTimesGoByTheOrderOfAdding)
{
    // The first time is the start of the record added first and the last time the end of the one
    // added last, so 5 and 6 are expected, not 1 and 20. Where cameras 0 and 1 tie, 0 is named for
    // the first time and 1 for the last.
    for (const int camera : {0, 1}) {
        timeline->AddRecData(Camera(camera), Time(5), Time(20), Motion);
        timeline->AddRecData(Camera(camera), Time(1), Time(6), Motion);
    }
    timeline->AddRecData(Camera(2), Time(3), Time(4), Audio);
    const std::set all{Camera(0), Camera(1), Camera(2), Camera(9)};
    std::pair<std::int64_t, Guid> found;
    // Both names refer into found, so a call's two results can be compared as one pair.
    auto& [time, owner] = found;

    EXPECT_TRUE(timeline->GetFirstRecTime(all, time, owner, FALSE));
    EXPECT_EQ(found, std::pair(Time(5), Camera(0)));
    EXPECT_TRUE(timeline->GetLastRecTime(all, time, owner, FALSE));
    EXPECT_EQ(found, std::pair(Time(6), Camera(1)));
    EXPECT_TRUE(timeline->GetLastRecTime(all, time, owner, TRUE));
    // Camera 2 has audio alone, and the failed query for video must leave the previous answer in
    // place.
    EXPECT_FALSE(timeline->GetFirstRecTime(Camera(2), time, owner, FALSE));
    EXPECT_EQ(found, std::pair(Time(4), Camera(2)));

    EXPECT_TRUE(timeline->RemoveVideoRecData(Camera(1), 0));
    EXPECT_FALSE(timeline->RemoveAudioRecData(Camera(2), 1));
    EXPECT_TRUE(timeline->RemoveAudioRecData(Camera(2), 0));
    EXPECT_FALSE(timeline->GetFirstRecTime(all, time, owner, TRUE));
    timeline->GetFirstRecTime(all, time, owner, FALSE);
    EXPECT_EQ(found, std::pair(Time(1), Camera(1)));
}

TEST_P(TimelineContentTest, TheDateDecidesTheHours)
{
    const auto listed = [&](auto calculate) {
        std::uint64_t* hours = nullptr;
        std::uint64_t count = 0;
        std::invoke(calculate, *timeline, hours, count);
        // The list is allocated with new[] and belongs to the caller. The vector is built from it
        // before owner frees it.
        const std::unique_ptr<std::uint64_t[]> owner(hours);
        return std::vector(hours, hours + count);
    };
    timeline->SetDate(Time(12, SpringDay));
    EXPECT_EQ(timeline->GetHours(), 23u);
    EXPECT_THAT(listed(&OpenTimeline::CalcDelHours), ElementsAre(2));
    EXPECT_THAT(listed(&OpenTimeline::CalcAddHours), IsEmpty());

    timeline->SetDate(AutumnDay.year, AutumnDay.month, AutumnDay.day);
    // None of these three calls may replace the date. The year 2026 + 65536 would pass for 2026 if
    // it were cut to 16 bits unchecked.
    timeline->SetDate(2026, 2, 30);
    timeline->SetDate(2026 + 65536, 1, 1);
    timeline->SetDate(0);
    std::int64_t time = 0;
    timeline->GetDate(time);
    EXPECT_EQ(time, Time(0, AutumnDay));
    EXPECT_THAT(listed(&OpenTimeline::CalcAddHours), ElementsAre(1));
    // The hours run 0, 1, 1, 2, and FALSE asks for the second 1. The time 2.5 hours after midnight
    // falls in the same cell, which spans 2 * 19 = 38 to 3 * 19 = 57 pixels.
    EXPECT_EQ(timeline->HourToIndex(1, FALSE), 2);

    CRect cell;
    ASSERT_TRUE(timeline->TimeToRect(Time(2.5, AutumnDay), cell, FALSE));
    EXPECT_EQ(cell, Rect({Header + 38, Header + 57}, {0, Strip}));
    EXPECT_TRUE(timeline->PointToTime(cell.TopLeft(), time));
    EXPECT_EQ(time, Time(2, AutumnDay));
    EXPECT_FALSE(timeline->PointToTime(Point(Header + 40, Strip), time));
}

TEST_P(TimelineContentTest, BookmarksStaySortedAndKeepTheirStateWhenChanged)
{
    const Guid late = AddBookmark(1, 9);
    const Guid upper = AddBookmark(3, 5);
    const Guid lower = AddBookmark(2, 5);
    Bookmark found;
    // Two bookmarks lie at this time, and the one with the higher id is found.
    ASSERT_TRUE(timeline->FindBookmark(OnBookmark(5), found));
    EXPECT_EQ(found.id, upper);

    timeline->SelectBookmark(late, TRUE, TRUE);
    // The first and last milliseconds are on the day; a time off it leaves the bookmark where it was.
    const std::int64_t lastMillisecond = Time(24) - TicksPerMillisecond;
    // The moves build on each other: a refused one leaves the time that the last accepted one set.
    const std::tuple<std::int64_t, bool, std::int64_t> moves[] = {
        {Time(0) - TicksPerMillisecond, false, Time(9)},
        {Time(0), true, Time(0)},
        {lastMillisecond, true, lastMillisecond},
        {Time(24), false, lastMillisecond}};
    for (const auto& [time, set, kept] : moves) {
        EXPECT_EQ(timeline->SetBookmark({late, 0, {}, time, 0, {}}, TRUE), set) << time - Time(0);
        timeline->GetBookmark(late, found);
        EXPECT_EQ(found.time, kept);
    }
    // The state passed is 0, yet the bookmark must stay selected.
    EXPECT_TRUE(timeline->SetBookmark({late, 0, {}, Time(1), 42, L"Delivery"}, TRUE));
    // Without an id the bookmark is added under a new one, and the selected state passed with it
    // is not taken over.
    EXPECT_TRUE(timeline->SetBookmark({{}, TimelineBookmarkSelected, {}, Time(23), 0, {}}, TRUE));

    std::deque<Bookmark> all;
    timeline->GetAllBookmarks(all);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(std::tuple(all[0].id, all[1].id, all[2].id), std::tuple(late, lower, upper));
    EXPECT_EQ(std::tuple(all[0].state, all[0].value, all[0].text),
              std::tuple(TimelineBookmarkSelected, 42, L"Delivery"));
    EXPECT_FALSE(all[3].id.None());
    EXPECT_EQ(all[3].state, 0u);
}

TEST_P(TimelineContentTest, TheParentCanRefuseBookmarkChanges)
{
    const Guid kept = AddBookmark(1, 5);
    const Guid other = AddBookmark(2, 9);
    std::vector<std::tuple<int, std::uint32_t, std::uint32_t>> aboutOther;
    host.onNotify = [&](NMHDR& header) {
        const auto& record = RecordOf<TimelineBookmarkNotify>(header);
        if (record.id == other)
            aboutOther.emplace_back(header.code, record.oldState, record.newState);
        return record.id == kept;
    };

    // Succeeds although the change to kept is refused. It selects other, so the next call has
    // nothing to change and sends no second notification.
    EXPECT_TRUE(timeline->SelectAllBookmarks(TRUE, TRUE));
    EXPECT_TRUE(timeline->SelectBookmark(other, TRUE, TRUE));
    EXPECT_EQ(StateOf(kept), 0u);
    EXPECT_FALSE(timeline->RemoveBookmark(kept, TRUE));
    // An unknown id counts as removed but cannot be selected.
    EXPECT_TRUE(timeline->RemoveBookmark(Camera(0), TRUE));
    EXPECT_FALSE(timeline->SelectBookmark(Camera(0), TRUE, TRUE));

    // The parent is asked here too, and the bookmark that it refuses to give up stays in the list.
    timeline->DestroyWindow();
    EXPECT_EQ(timeline->GetBookmarkCount(), 1u);
    EXPECT_THAT(aboutOther, ElementsAre(std::tuple(TimelineNotifyBookmarkStateChanging, 0, 2),
                                        std::tuple(TimelineNotifyBookmarkRemoving, 0, 2)));
}

TEST_P(TimelineContentTest, EachBookmarkIsAskedAboutOnceInTheirOrder)
{
    // By time and then by id the order is 4, 2, 3, 1, whatever the order of adding.
    for (const auto& [number, hours] : {std::pair(1, 9.0), {3, 5.0}, {2, 5.0}, {4, 0.5}})
        AddBookmark(number, hours);
    std::vector<std::pair<int, std::uint64_t>> asked;
    host.onNotify = [&](NMHDR& header) {
        const auto& record = RecordOf<TimelineBookmarkNotify>(header);
        asked.emplace_back(header.code, record.id.low);
        return record.id.low == 3;
    };

    timeline->SelectAllBookmarks(TRUE, TRUE);
    timeline->RemoveAllBookmarks(TRUE);
    constexpr int Changing = TimelineNotifyBookmarkStateChanging;
    constexpr int Removing = TimelineNotifyBookmarkRemoving;
    EXPECT_THAT(asked, ElementsAre(std::pair(Changing, 4), std::pair(Changing, 2), std::pair(Changing, 3),
                                   std::pair(Changing, 1), std::pair(Removing, 4), std::pair(Removing, 2),
                                   std::pair(Removing, 3), std::pair(Removing, 1)));
    std::deque<Bookmark> left;
    timeline->GetAllBookmarks(left);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(std::pair(left[0].id.low, left[0].state), std::pair(std::uint64_t{3}, 0u));
}

/// Those that the parent adds meanwhile stay, even under the id of one that it was asked about already.
TEST_P(TimelineContentTest, RemovingAllOffersOnlyTheBookmarksThatWereThere)
{
    for (const auto& [number, hours] : {std::pair(1, 9.0), {3, 5.0}, {2, 5.0}, {4, 0.5}})
        AddBookmark(number, hours);
    std::vector<std::uint64_t> asked;
    host.onNotify = [&](NMHDR& header) {
        const auto& record = RecordOf<TimelineBookmarkNotify>(header);
        asked.push_back(record.id.low);
        // At this point 4 has been asked about and 1 is still to come. 3 is taken out, 5 is new
        // and 4 returns at another time; neither 5 nor the new 4 may be asked about.
        if (record.id.low == 2) {
            timeline->RemoveBookmark({1, 3}, FALSE);
            timeline->SetBookmark({{1, 5}, 0, {}, Time(5), 0, {}}, FALSE);
            timeline->SetBookmark({{1, 4}, 0, {}, Time(1), 0, {}}, FALSE);
        }
        return 0;
    };

    timeline->RemoveAllBookmarks(TRUE);
    EXPECT_THAT(asked, ElementsAre(4, 2, 3, 1));
    std::deque<Bookmark> left;
    timeline->GetAllBookmarks(left);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(std::pair(left[0].id, left[1].id), std::pair(Guid{1, 4}, Guid{1, 5}));
}

TEST_P(TimelineContentTest, PausingTheRedrawingLeavesAHiddenControlHidden)
{
    // Hides the control while it handles the mouse. WM_SETREDRAW with TRUE makes a hidden window
    // visible, so resuming the redrawing must not undo this.
    host.onNotify = [&](NMHDR&) { return timeline->ShowWindow(SW_HIDE); };
    timeline->OnMouseTimeScale(MK_LBUTTON, Point(At(5), 5));
    EXPECT_FALSE(timeline->IsWindowVisible());
    host.onNotify = nullptr;
    // This time the control is hidden from the start, both for the mouse and for removing records.
    timeline->OnMouseTimeScale(MK_LBUTTON, Point(At(5), 5));
    timeline->RemoveAllRecDatas();
    EXPECT_FALSE(timeline->IsWindowVisible());
}

}  // namespace
}  // namespace Tarn::Testing
