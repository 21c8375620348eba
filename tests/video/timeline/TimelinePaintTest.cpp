/*
 * Paints a timeline control and checks the result pixel by pixel, together with the hit codes,
 * times and rectangles that the control reports for the same places. Positions are given as a
 * place along the time axis and one across it, and Point and Rect turn them into window
 * coordinates, so one set of numbers serves both layouts. A test usually sets records, thumb,
 * range or bookmarks, then reads back the bounds or the count of a slot's colour. Some tests
 * compare two snapshots instead, to show that two ways of painting agree.
 */
#include "TimelineFixture.h"

#include <mirel/DrawHelper.h>

#include <limits>

namespace Tarn::Testing {
namespace {

using TimelinePaintTest = TimelineFixture;
// GetParam() is the layout flag. Most tests leave the difference to Point, Rect and axes, and the
// bookmark test reads the flag itself because its image sits differently on its hour.
INSTANTIATE_IN_BOTH_LAYOUTS(TimelinePaintTest);

// Record types take consecutive colour slots from RecordColor on: Motion shows in the first, Audio
// in the next.
constexpr std::uint64_t MotionColor = TimelineSkinSlots::RecordColor;
constexpr std::uint64_t AudioColor = TimelineSkinSlots::RecordColor + 1;
constexpr DWORD WithLabels = TimelineStyleThumbBar | TimelineStyleThumbRange | TimelineStyleThumbLabels;

TEST_P(TimelinePaintTest, StripsLinesAndTicksLieInTheirPlaces)
{
    // Half past twelve keeps the thumb away from the pixels sampled below, which lie at hours 1
    // and 24 and in the header.
    timeline->SetThumbBar(Time(12.5), FALSE);
    // Several entries are neighbours on purpose. The hour tick begins a third of the way across
    // the strip, so Strip / 3 - 1 is still strip and Strip / 3 is tick. In the header, the
    // channel's button begins one pixel after the line at Strip + 100. Hour 24 has no line of its
    // own and shows the plain body.
    const std::tuple<int, int, std::uint64_t> pixels[] = {{5, 5, Slots::Corner},
                                                          {At(1) + 5, 2, Slots::TimeStrip},
                                                          {At(1), Strip / 3 - 1, Slots::TimeStrip},
                                                          {At(1), Strip / 3, Slots::HourTickColor},
                                                          {At(1) + 5, Strip, Slots::LineColor},
                                                          {At(1), Strip + 50, Slots::LineColor},
                                                          {At(24), Strip + 50, Slots::Body},
                                                          {At(1) + 5, Strip + 100, Slots::LineColor},
                                                          {At(1) + 5, Strip + 300, Slots::LineColor},
                                                          {5, Strip + 100, Slots::LineColor},
                                                          {5, Strip + 101, Slots::ChannelButton}};
    const Snapshot snapshot = Snap();
    for (const auto& [along, across, slot] : pixels)
        EXPECT_EQ(snapshot.At(Point(along, across)), SlotColor(slot))
            << along << " along, " << across << " across";

    CRect rect;
    timeline->GetBodyRect(rect, FALSE);
    // The body reaches the place of hour 72, far past the last hour line.
    EXPECT_EQ(rect, Rect({Header, At(3 * 24)}, {Strip, Breadth}));
    timeline->GetChannelRect(rect, TRUE);
    // Across, the channel rectangle counts from 0 and not from Strip. Its 301 pixels run from the
    // line at offset 0 to the line at offset 300, both included.
    EXPECT_EQ(rect, Rect({0, Header}, {0, 301}));

    // Without channels the lines go too: the pixel that was a channel line is now bare header, and
    // the one that was an hour line is background.
    timeline->RemoveAllChannels();
    EXPECT_EQ(PixelAt(Point(5, Strip + 100)), SlotColor(Slots::ChannelHeader));
    EXPECT_EQ(PixelAt(Point(At(1), Strip + 50)), SlotColor(Slots::Background));
}

TEST_P(TimelinePaintTest, BarsShowAfterUpdateRecDataUnlessThePictureIsLocked)
{
    AddCameras(10);
    timeline->SetChannelScaleFlag(TimelineCtrl::ScaleFixed);
    timeline->SetChannelSize(Header);
    timeline->AddRecData(Camera(1), Time(0), Time(3), Motion);
    timeline->AddRecData(Camera(1), Time(2), Time(4), Audio);
    // A record that ends when it starts leaves no pixel, which is why the motion bounds below
    // cover the first camera's bar alone.
    timeline->AddRecData(Camera(2), Time(9), Time(9), Motion);
    timeline->SetThumbBarWidth(0);
    timeline->SetThumbBar(Time(20), FALSE);
    // Locks nest. Two locks and one unlock leave the picture locked, so the update that follows
    // cannot bring the bars to the screen.
    timeline->LockDrawMemory();
    timeline->LockDrawMemory();
    timeline->UnlockDrawMemory();
    timeline->UpdateRecData();
    EXPECT_EQ(Drawn(MotionColor), CRect());

    // These make three unlocks against two locks. The surplus one must not upset the count: the
    // next update has to draw.
    timeline->UnlockDrawMemory();
    timeline->UnlockDrawMemory();
    EXPECT_FALSE(timeline->TryLockDrawMemory());
    timeline->UpdateRecData();
    const int band = Strip + 30;
    // The two bars overlap from hour 2 to 3. Motion is 10 pixels high and lies over audio, so its
    // bounds reach hour 3. Audio is 18 pixels high and shows on both sides of motion, so its
    // bounds still begin at hour 2.
    EXPECT_EQ(Drawn(MotionColor), Rect({Header + 1, At(3)}, {band + 9, band + 19}));
    EXPECT_EQ(Drawn(AudioColor), Rect({At(2) - 1, At(4)}, {band + 5, band + 23}));

    // Hiding audio and removing the records both show at once, with no UpdateRecData in between.
    timeline->ShowAudioRec(FALSE);
    EXPECT_EQ(Drawn(AudioColor), CRect());
    timeline->RemoveAllRecDatas();
    EXPECT_EQ(Drawn(MotionColor), CRect());
}

TEST_P(TimelinePaintTest, ThePictureAndTheDirectPathShowTheSame)
{
    skin->RemoveImage(Slots::TimeStrip, TRUE);
    skin->RemoveImage(Slots::Body, TRUE);
    for (const int cameras : {7, 30}) {
        AddCameras(cameras);
        // Cameras 0 and 1 stay empty. Each further camera starts its bars 0.01 hours later, so the
        // edges fall on many different fractions of a pixel: camera 29 records from 0.29 to 0.7 of
        // each hour. Every third hour is audio.
        for (int camera = 2; camera < cameras; ++camera) {
            for (int hour = 0; hour < 24; ++hour)
                timeline->AddRecData(Camera(camera), Time(hour + camera * 0.01), Time(hour + 0.7),
                                     hour % 3 ? Motion : Audio);
        }
        timeline->SetCurScale(2.5);
        timeline->UpdateRecData();
        Scroll(axes.TimeScrollBar(), SB_THUMBPOSITION, 333);
        Scroll(axes.ChannelScrollBar(), SB_THUMBPOSITION, 444);
        const Snapshot fromPicture = Snap();
        // Guards the comparison below, which two empty snapshots would also pass.
        EXPECT_GT(fromPicture.Count(SlotColor(MotionColor)), 10'000);

        // While the lock is held the paint has to do without the picture, and the scrolled view
        // must come out the same to the pixel. The unlock at the end of the pass lets the next
        // camera count use the picture again.
        timeline->LockDrawMemory();
        timeline->SetTimeSize(Strip);
        EXPECT_EQ(Snap(), fromPicture) << cameras << " cameras";
        timeline->UnlockDrawMemory();
    }
}

TEST_P(TimelinePaintTest, APictureThatWouldBeHugeIsNotMade)
{
    AddCameras(40);
    timeline->SetCurScale(1000);
    // The huge scale ends at 0.2 pixels a second. That is 720 pixels an hour and 17,280 for a day.
    EXPECT_DOUBLE_EQ(timeline->GetSecInterval(), 0.2);
    // Without a picture in the way, a record shows at the next paint.
    timeline->AddRecData(Camera(0), Time(0.25), Time(0.5), Motion);
    timeline->Invalidate();
    // The record starts after 900 seconds and ends after 1800, which at 0.2 pixels a second gives
    // 180 and 360. The bar begins one pixel before its start, hence 179.
    EXPECT_EQ(Drawn(MotionColor), Rect({Header + 179, Header + 360}, {Strip + 10, Strip + 20}));
    // 60 pixels are 300 seconds here, so this is the tick of the fifth minute.
    EXPECT_EQ(PixelAt(Point(Header + 60, 2 * Strip / 3)), SlotColor(Slots::SubTickColor));
}

TEST_P(TimelinePaintTest, TheThumbAndTheRangeAreDrawnAndHit)
{
    std::int64_t start = 0;
    std::int64_t end = 0;
    timeline->GetThumbBar(start);
    EXPECT_EQ(start, Time(0));

    // A time outside the day wraps round by whole days: -18 + 24 gives hour 6.
    timeline->SetThumbBar(Time(-18), FALSE);
    // The ends are passed in reverse, and the control puts them in order: GetThumbRange returns 8
    // and 10.
    timeline->SetThumbRange(Time(10), Time(8), FALSE, FALSE);
    AddBookmark(1, 15);
    timeline->GetThumbBar(start);
    EXPECT_EQ(start, Time(6));
    timeline->GetThumbRange(start, end);
    EXPECT_EQ(std::pair(start, end), std::pair(Time(8), Time(10)));

    // Thumb and range edges become visible one pixel after Strip, where the line lies, although
    // hits on them already count from Strip itself.
    const Span body{Strip + 1, Breadth};
    EXPECT_EQ(Drawn(Slots::Thumb), Rect({At(6) - 1, At(6) + 2}, body));
    EXPECT_EQ(Drawn(Slots::RangeStart), Rect({At(8), At(8) + 1}, body));
    EXPECT_EQ(Drawn(Slots::RangeEnd), Rect({At(10), At(10) + 1}, body));
    // Between its edges the range is blended with what lies below, so the pixel is neither the
    // pure body colour nor the pure fill colour.
    EXPECT_THAT(PixelAt(Point(At(8.5), 80)),
                testing::Not(testing::AnyOf(SlotColor(Slots::Body), SlotColor(Slots::RangeFill))));

    const std::pair<CPoint, int> hits[] = {
        {OnBookmark(15), TimelineHitBookmark},      {Point(5, 5), TimelineHitCorner},
        {Point(5, 80), TimelineHitChannel},         {Point(At(50), 5), TimelineHitTimeBar},
        {Point(At(10), 80), TimelineHitThumbRange}, {Point(At(6) + 1, 80), TimelineHitThumbBar},
        {Point(At(10) + 1, 80), TimelineHitBody},   {Point(Length, 80), TimelineHitNone}};
    for (const auto& [point, code] : hits)
        EXPECT_EQ(timeline->HitTest(point), code);

    // With no style set there is neither thumb nor range. Both calls must fail, as the second is
    // evaluated once the first has returned FALSE.
    Open(0);
    EXPECT_FALSE(timeline->SetThumbBar(Time(6), FALSE) || timeline->GetThumbRange(start, end));
    EXPECT_EQ(Drawn(Slots::Thumb), CRect());
}

TEST_P(TimelinePaintTest, EachAreaTakesItsFirstAndLastPixelButNotTheNext)
{
    timeline->SetThumbBar(Time(6), FALSE);
    timeline->SetThumbRange(Time(8), Time(10), FALSE, FALSE);
    // Areas are half-open. The corner's last pixel is (Header - 1, Strip - 1), and one step along
    // from it belongs to the time bar.
    const struct {
        int along, across, code;
    } cases[] = {
        {0, 0, TimelineHitCorner},
        {Header - 1, Strip - 1, TimelineHitCorner},
        {Header, Strip - 1, TimelineHitTimeBar},
        {Header - 1, Strip, TimelineHitChannel},
        {Header - 1, Breadth - 1, TimelineHitChannel},
        {0, Breadth, TimelineHitNone},
        {Header, 0, TimelineHitTimeBar},
        {Length - 1, Strip - 1, TimelineHitTimeBar},
        {Header, Strip, TimelineHitBody},
        {Length - 1, Breadth - 1, TimelineHitBody},
        {Length, Breadth - 1, TimelineHitNone},
        {Length - 1, Breadth, TimelineHitNone},
        // The thumb is three pixels wide, across the body.
        {At(6) - 2, 80, TimelineHitBody},
        {At(6) - 1, 80, TimelineHitThumbBar},
        {At(6) + 1, 80, TimelineHitThumbBar},
        {At(6) + 2, 80, TimelineHitBody},
        {At(6), Strip - 1, TimelineHitTimeBar},
        {At(6), Strip, TimelineHitThumbBar},
        {At(6), Breadth - 1, TimelineHitThumbBar},
        // The range holds both of its edges.
        {At(8) - 1, 80, TimelineHitBody},
        {At(8), 80, TimelineHitThumbRange},
        {At(10), 80, TimelineHitThumbRange},
        {At(10) + 1, 80, TimelineHitBody},
        {At(9), Strip, TimelineHitThumbRange},
        {At(9), Breadth - 1, TimelineHitThumbRange},
        {At(9), Breadth, TimelineHitNone},
    };
    for (const auto& [along, across, code] : cases)
        EXPECT_EQ(timeline->HitTest(Point(along, across)), code)
            << along << " along, " << across << " across";

    AddBookmark(1, 15);
    // The box comes from the painted pixels, so the hit area is held against what the user sees. A
    // CRect excludes its right and bottom edges: BottomRight() less (1, 1) is the last pixel
    // inside, and less (0, 1) or (1, 0) is already one step out.
    const CRect image = Drawn(Slots::Bookmark);
    ASSERT_FALSE(image.IsRectEmpty());
    EXPECT_EQ(timeline->HitTest(image.TopLeft()), TimelineHitBookmark);
    EXPECT_EQ(timeline->HitTest(image.BottomRight() - CSize(1, 1)), TimelineHitBookmark);
    EXPECT_NE(timeline->HitTest(image.BottomRight() - CSize(0, 1)), TimelineHitBookmark);
    EXPECT_NE(timeline->HitTest(image.BottomRight() - CSize(1, 0)), TimelineHitBookmark);
    EXPECT_NE(timeline->HitTest(image.TopLeft() - CSize(1, 0)), TimelineHitBookmark);
    EXPECT_NE(timeline->HitTest(image.TopLeft() - CSize(0, 1)), TimelineHitBookmark);
}

TEST_P(TimelinePaintTest, EachHourCellTakesItsFirstAndLastPixelButNotTheNext)
{
    const struct {
        int along, across;
        double hour;  // The cell's hour, or -1 for none.
    } cases[] = {
        {At(0), 0, 0},      {At(1) - 1, Strip - 1, 0}, {At(1), Strip - 1, 1},
        {At(12), 0, 12},    {At(24) - 1, 0, 23},       {At(24), 0, -1},
        {At(0) - 1, 0, -1}, {At(5), Strip, -1},        {At(5), -1, -1},
    };
    for (const auto& [along, across, hour] : cases) {
        SCOPED_TRACE(testing::Message() << along << " along, " << across << " across");
        // Starts at a value that no case expects, so the 0 checked after a failed call must have
        // been written by PointToTime.
        std::int64_t time = -1;
        EXPECT_EQ(timeline->PointToTime(Point(along, across), time), hour >= 0);
        if (hour < 0) {
            EXPECT_EQ(time, 0);
            continue;
        }
        EXPECT_GE(time, Time(hour));
        EXPECT_LT(time, Time(hour + 1));
        if (along == At(hour)) {
            EXPECT_EQ(time, Time(hour));  // The leading edge is the full hour.
        }
    }
}

TEST_P(TimelinePaintTest, MovingTheThumbOrTheRangeRepaintsLittleAndLeavesNoTrail)
{
    CFont large;
    large.Attach(DrawHelper::CreateFontW(L"Arial", -28, FALSE, FALSE, FALSE, FALSE, 0));
    Open(WithLabels);
    timeline->SetDefaultFont(&large);
    timeline->SetThumbBar(Time(6), FALSE);
    // The drag comes before the update rectangle is measured, so whatever it changed must not
    // widen the repaint of a later thumb move.
    mouse.Drag(Point(At(12), 80), Point(At(9), 80), MouseButton::Right);

    timeline->SetThumbBar(Time(6.5), FALSE);
    CRect update;
    timeline->GetUpdateRect(update);
    // Just the stretch from the old thumb to the new one is invalid. The thumb covers one pixel
    // before its time and one after, which with the exclusive end gives - 1 and + 2.
    EXPECT_EQ(update, Rect({At(6) - 1, At(6.5) + 2}, {Strip, Breadth}));

    // The range moves far, then by a single second, then close to the start of the day. Each time
    // the partly repainted window must equal one that is repainted in full, or remains of an old
    // label or edge would show.
    for (const std::int64_t start : {Time(15), Time(15) + TicksPerSecond, Time(0.1)}) {
        timeline->SetThumbRange(start, start + TicksPerHour, FALSE, FALSE);
        const Snapshot patched = Snap();
        timeline->Invalidate();
        EXPECT_EQ(patched, Snap());
    }
    // The font is a local and the timeline belongs to the fixture, so the timeline has to let go
    // of it before it is destroyed.
    timeline->SetDefaultFont(nullptr);
}

TEST_P(TimelinePaintTest, LabelsStandBesideTheirEdgesInsideTheBody)
{
    Open(WithLabels);
    timeline->SetThumbRange(Time(10), Time(12), FALSE, FALSE);
    const Snapshot resting = Snap();
    const COLORREF rangeText = SlotColor(Slots::RangeTextColor);
    const Span farSide{Breadth - 100, Breadth - 2};
    const int before = resting.Count(rangeText, Rect({Header, At(10) - 2}, farSide));
    const int after = resting.Count(rangeText, Rect({At(12) + 3, Length}, farSide));
    // Both labels must exist, and together they must account for all pixels in the text colour, so
    // none lies between the edges or anywhere else.
    EXPECT_GT(std::min(before, after), 0);
    EXPECT_EQ(before + after, resting.Count(rangeText));

    // With the edges this close to the ends of the day, the rectangle that includes the labels
    // still stops 2 pixels inside the body at either end.
    timeline->SetThumbRange(Time(0.1), Time(23.9), FALSE, FALSE);
    CRect withText;
    timeline->GetThumbRangeRectWithText(withText);
    EXPECT_EQ(withText, Rect({Header + 2, Length - 2}, {Strip, Breadth}));

    mouse.Press(Point(At(3), 80));
    const CRect label = Drawn(Slots::ThumbTextColor);
    // The intersection equals the label when the label lies wholly inside that area. An empty
    // label would pass as well, so the next line rules it out.
    EXPECT_EQ(label & Rect({At(3) + 4, At(8)}, {Strip, Strip + 100}), label);
    EXPECT_FALSE(label.IsRectEmpty());
    mouse.Release();
    EXPECT_EQ(Drawn(Slots::ThumbTextColor), CRect());
}

TEST_P(TimelinePaintTest, ASelectedBookmarkGetsItsOwnImageAndADottedLine)
{
    constexpr COLORREF Dots = 0x3737A0;
    skin.Picture({Slots::BookmarkSelected}, {14, 14});
    const Guid id = AddBookmark(1, 5.5);
    const int at = At(5.5);
    // One layout ends the image at its time, the other centres it there. For a width of 10 that is
    // at - 10 to at, or at - 5 to at + 5.
    EXPECT_EQ(Drawn(Slots::Bookmark),
              Rect(GetParam() ? Span{at - 10, at} : Span{at - 5, at + 5}, {Strip - 10, Strip}));
    EXPECT_EQ(Snap().Count(Dots), 0);

    timeline->SelectBookmark(id, TRUE, TRUE);
    // The larger image starts at the same place across, Strip - 10, so its 14 pixels reach 4 into
    // the body.
    EXPECT_EQ(Drawn(Slots::BookmarkSelected),
              Rect(GetParam() ? Span{at - 14, at} : Span{at - 7, at + 7}, {Strip - 10, Strip + 4}));
    // The channels are 301 pixels deep, so about 150 dots means every second pixel.
    EXPECT_NEAR(Snap().Count(Dots, Rect({at, at + 1}, {Strip, Breadth})), 150, 10);
}

TEST_P(TimelinePaintTest, TheLayoutSettlesAtEverySize)
{
    AddCameras(4);
    timeline->SetCurScale(1.1);
    timeline->SetHourMaxInterval(5);
    // A scroll range from 0 to nMax holds nMax + 1 positions. The bar is needed unless a page
    // covers them all: with nMax 119, a page of 120 needs none and a page of 119 does.
    const auto needed = [&](int bar) {
        SCROLLINFO info{};
        timeline->GetScrollInfo(bar, &info);
        return static_cast<int>(info.nPage) <= info.nMax;
    };
    // Both scroll bars come and go in this range.
    for (const int extra : {-3, 19, 20, 36, 37}) {
        // The sizes straddle both limits, with and without 17 pixels lost to the other scroll bar.
        // Along, 119 and 120 come from 19 and 20, and again from 36 and 37. Across, 116 and 117
        // come from 0 and 1, and again from 17 and 18.
        for (const int more : {0, 1, 17, 18}) {
            timeline->MoveWindow(Rect({0, Header + 100 + extra}, {0, Strip + 116 + more}));
            CRect body;
            timeline->GetClientBodyRect(body);
            ASSERT_EQ(static_cast<int>(timeline->GetScaleBasis()), axes.Along(body).Length() - 1);
            ASSERT_EQ(needed(axes.ChannelScrollBar()), axes.Across(body).Length() <= 116);
            // At most 5 pixels an hour make a day of 120. A body of 119 asks for 118 * 1.1 =
            // 129.8, is held to 120 and still has to scroll, while a body of 120 just fits.
            ASSERT_EQ(needed(axes.TimeScrollBar()), axes.Along(body).Length() < 120);
            ASSERT_FALSE(timeline->TryLockDrawMemory());
        }
    }
}

TEST_P(TimelinePaintTest, AbsurdSizesAndSettingsAreHarmless)
{
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    // The last two entries leave a control without a window, one destroyed and one never opened.
    // The calls below must cope with that too.
    const std::function<void()> settings[] = {
        [&] { timeline->MoveWindow(0, 0, 20, 20); },
        [&] { timeline->MoveWindow(0, 0, 0, 0); },
        [&] { timeline->SetChannelSize(Infinity); },
        [&] { timeline->SetChannelSize(-Infinity); },
        [&] { timeline->SetTimeSize(NoId); },
        [&] { timeline->SetScaleFactor(0); },
        [&] { timeline->SetHourMaxInterval(0); },
        [&] { timeline->SetThumbBarWidth(NoId); },
        [&] { timeline->SetHourMaxInterval(NoId), timeline->SetCurScale(Infinity); },
        [&] { timeline->SetChannelMinHeight(NoId), timeline->SetChannelMinWidth(NoId); },
        [&] { timeline->DestroyWindow(); },
        [&] { timeline = std::make_unique<OpenTimeline>(); }};
    for (const auto& apply : settings) {
        // Opening afresh keeps one setting from affecting the next.
        Open(WithLabels);
        apply();
        AddCameras(5);
        timeline->AddRecData(Camera(0), Time(1), Time(2), Motion);
        timeline->SetThumbRange(Time(1), Time(23), TRUE, FALSE);
        timeline->SetThumbBar(std::numeric_limits<std::int64_t>::max(), TRUE);
        timeline->OnMouseTimeScale(MK_RBUTTON, Point(Header, 0));
        timeline->SetScrollChannel(4);
        timeline->UpdateRecData();
        // The result is kept in a named variable so that it lives through the drag.
        const auto control = keyboard.Hold(VK_CONTROL);
        mouse.Drag(Point(At(2), 80), Point(0, 0));
        // The channels were added after the setting was applied, so they must be kept even when
        // there is no window.
        EXPECT_EQ(timeline->GetChannelCount(), 5u);
        EXPECT_EQ(::GetCapture(), nullptr);
    }
}

TEST_P(TimelinePaintTest, NothingLeaksGdiObjects)
{
    EXPECT_EQ(GdiObjectsLeakedBy([&] {
                  Open(WithLabels);
                  timeline->AddRecData(Camera(0), Time(1), Time(2), Motion);
                  timeline->SelectBookmark(AddBookmark(1, 3), TRUE, TRUE);
                  timeline->SetThumbRange(Time(1), Time(2), FALSE, FALSE);
                  timeline->SetCurScale(3);
                  // Lets the pending paints run inside the measured function, so that what they
                  // create is counted too.
                  PumpMessages();
              }),
              0);
}

}  // namespace
}  // namespace Tarn::Testing
