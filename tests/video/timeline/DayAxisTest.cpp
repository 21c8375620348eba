/*
 * Checks the conversion between pixels and times on the axis of one day, above all on days when
 * the clocks change. AxisOf builds an arranged axis from a date, a zone and a scale, and the tests
 * then convert positions, read the marks and snap to them. The last tests take AxisScale and
 * Headers alone, for the zoom steps and the channel pitch.
 */
#include "video/timeline/DayAxis.h"
#include "Zones.h"
#include "video/timeline/Headers.h"

#include <gmock/gmock.h>

#include <limits>
#include <span>

namespace Tarn::Testing {
namespace {

using namespace Mirel::Timeline;
using testing::ElementsAre;

constexpr int Origin = 100;

// Arrange comes last because it works from the listed hours and the scale.
DayAxis AxisOf(const SysTime& date, const TimeZone& zone, double pixelsPerHour)
{
    DayAxis axis(Day(date, zone));
    axis.day.ListHours();
    axis.scale.SetPerSecond(pixelsPerHour / SecondsPerHour);
    axis.Arrange(Origin);
    return axis;
}

/// The hours of the listed ranges, both ends included.
std::vector<int> Runs(std::initializer_list<std::pair<int, int>> runs)
{
    std::vector<int> hours;
    for (auto [hour, last] : runs) {
        for (; hour <= last; ++hour)
            hours.push_back(hour);
    }
    return hours;
}

TEST(DayAxisTest, TheCellsAreTheHoursThatTheClocksShowAndConvertBothWays)
{
    // ZoneChangingAt takes the minute of the day at which the clocks go forward in spring, then
    // the one at which they go back, and optionally the shift in minutes. A cell here is an
    // elapsed hour named by the clock at its start: going forward at 2:45 leads to 3:45, so the
    // next cell begins at 4:00 and 3 is missing.
    const struct {
        const char* name;
        SysTime date;
        TimeZone zone;
        std::vector<int> hours;
    } days[] = {
        {"ordinary", OrdinaryDay, ZoneChangingAt(120, 120), Runs({{0, 23}})},
        {"forward at 2", SpringDay, ZoneChangingAt(120, 120), Runs({{0, 1}, {3, 23}})},
        {"back at 2", AutumnDay, ZoneChangingAt(120, 120), Runs({{0, 1}, {1, 23}})},
        {"forward at midnight", SpringDay, ZoneChangingAt(0, 60), Runs({{1, 23}})},
        {"back to midnight", AutumnDay, ZoneChangingAt(0, 60), Runs({{0, 0}, {0, 23}})},
        {"forward to midnight", SpringDay, ZoneChangingAt(1380, 1440), Runs({{0, 22}})},
        {"back at the day's end", AutumnDay, ZoneChangingAt(1380, 1440), Runs({{0, 23}, {23, 23}})},
        {"back at the day's start", AutumnDay, ZoneChangingAt(0, 0), Runs({{0, 23}})},
        {"its eve", {.year = 2026, .month = 10, .day = 31}, ZoneChangingAt(0, 0), Runs({{0, 23}, {23, 23}})},
        {"forward two hours", SpringDay, ZoneChangingAt(60, 180, 120), Runs({{0, 0}, {3, 23}})},
        {"back two hours", AutumnDay, ZoneChangingAt(60, 180, 120), Runs({{0, 2}, {1, 23}})},
        {"forward at 2:45", SpringDay, ZoneChangingAt(165, 225), Runs({{0, 2}, {4, 23}})},
        {"back at 3:45", AutumnDay, ZoneChangingAt(165, 225), Runs({{0, 3}, {3, 23}})},
    };
    for (const auto& [name, date, zone, hours] : days) {
        SCOPED_TRACE(name);
        const DayAxis axis = AxisOf(date, zone, 720);
        ASSERT_EQ(axis.day.Hours(), hours);
        for (int cell = 0; cell < std::ssize(hours); ++cell) {
            // At 720 pixels an hour, 360 pixels into a cell is its half hour.
            const int position = Origin + cell * 720 + 360;
            const std::int64_t time = axis.TimeAt(position).value();
            const SysTime clock = WallClock(time, zone);
            EXPECT_EQ(std::tuple(clock.day, clock.hour, clock.minute), std::tuple(date.day, hours[cell], 30));
            EXPECT_EQ(axis.PositionOf(time), position);
        }
        EXPECT_FALSE(axis.TimeAt(Origin - 1));
        EXPECT_FALSE(axis.TimeAt(Origin + axis.day.CellCount() * 720));
        // TimeAt gives nothing outside the cells, but a drag is held on the day and stops one
        // second before its end.
        EXPECT_EQ(axis.DragTimeAt(1'000'000, false) + TicksPerSecond,
                  axis.day.First() + axis.day.CellCount() * TicksPerHour);
    }
}

TEST(DayAxisTest, AShiftOfHalfAnHourKeeps24Cells)
{
    for (const SysTime& date : {SpringDay, AutumnDay}) {
        const DayAxis axis = AxisOf(date, ZoneChangingAt(120, 120, 30), 720);
        ASSERT_EQ(axis.day.Hours(), Runs({{0, 23}}));
        // 540 of 720 pixels are 45 minutes. The day lasts 23.5 or 24.5 hours, yet each such
        // position must come back unchanged.
        for (int position = Origin + 540; position < Origin + 24 * 720; position += 720)
            EXPECT_EQ(axis.PositionOf(axis.TimeAt(position).value()), position);
    }
}

TEST(DayAxisTest, ATimeOfAnotherDateIsPlacedByItsTimeOfDay)
{
    const DayAxis axis = AxisOf(SpringDay, ZoneChangingAt(120, 120), 720);
    const std::int64_t eve = axis.day.First() - TicksPerDay;
    // Only the time of day counts, so 1:30 lies at 1.5 * 720. 4:00 is the fourth cell, at 3 * 720,
    // since this day has no hour 2.
    EXPECT_EQ(axis.OffsetOf(eve + 90 * TicksPerMinute), 1080);
    EXPECT_EQ(axis.OffsetOf(eve + 150 * TicksPerMinute), std::nullopt) << "a skipped hour";
    EXPECT_EQ(axis.OffsetOf(eve + 4 * TicksPerHour), 3 * 720);
    EXPECT_EQ(axis.OffsetOf(0), 0);
}

TEST(DayAxisTest, SubMarksTakeTheFirstStepThatIsWiderThanTheSpacing)
{
    DayAxis axis = AxisOf(AutumnDay, ZoneChangingAt(120, 120), 240);
    const auto labels = [&](int first, int count) {
        std::vector<std::wstring> texts;
        for (const TimeMark& mark : std::span(axis.Marks()).subspan(first, count))
            texts.push_back(axis.LabelOf(mark).value());
        return texts;
    };
    // A quarter of an hour is 60 pixels, so marks 4 to 7 run from 01:00 to 01:45 and mark 8 starts
    // the repeated hour.
    EXPECT_THAT(labels(6, 4), ElementsAre(L"01:30", L"01:45", L"01:00", L"01:15"));
    EXPECT_EQ(axis.Marks()[5].position, Origin + 300);

    // Half an hour is 120 pixels, which is not wider than this spacing, so just the 25 hour marks
    // remain.
    axis.subMarkSpacing = 120;
    axis.Arrange(Origin);
    EXPECT_THAT(labels(0, 4), ElementsAre(L"00", L"01", L"01", L"02"));
    EXPECT_EQ(axis.Marks().size(), 25u);
}

TEST(DayAxisTest, SnappingPrefersTheEarlierMarkAndKnowsTheEndOfTheDay)
{
    const DayAxis axis = AxisOf(OrdinaryDay, {}, 45);
    const auto snapped = [&](int offset) {
        return (axis.DragTimeAt(Origin + offset, true) - axis.day.First()) / TicksPerSecond;
    };
    EXPECT_EQ(snapped(-500), 0);
    // 67 is 22 pixels from the mark at 45 and 23 from the one at 90; at 68 it is the other way
    // round. The end of the day attracts like a mark but yields the day's last second.
    EXPECT_EQ(snapped(67), 3600);
    EXPECT_EQ(snapped(68), 7200);
    EXPECT_EQ(snapped(23 * 45 + 22), 23 * 3600);
    EXPECT_EQ(snapped(23 * 45 + 23), 24 * 3600 - 1);
    EXPECT_EQ(AxisOf(OrdinaryDay, {}, 40).NearestMark(Origin + 20), 0u);
}

TEST(AxisScaleTest, TheStepThatTheLimitCutIsUndoneByTheNextStepOut)
{
    AxisScale scale;
    scale.Fit(1441, 24);
    std::vector<double> zooms;
    while (scale.ZoomIn(24))
        zooms.push_back(scale.Zoom());
    while (scale.ZoomOut(24))
        zooms.push_back(scale.Zoom());
    // Each step multiplies by three, but the third is cut from 27 to 12. The first step out leads
    // back to 9, not to 12 / 3 = 4.
    EXPECT_THAT(zooms, testing::Pointwise(testing::DoubleEq(), {3.0, 9.0, 12.0, 9.0, 3.0, 1.0}));
}

TEST(AxisScaleTest, TheZoomNeverFallsBelowOne)
{
    AxisScale scale;
    scale.Fit(1441, 24);
    for (const double zoom : {0.5, -3.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(scale.SetZoom(zoom, 24));
    scale.longestHour = 0;
    EXPECT_FALSE(scale.ZoomIn(24));
    EXPECT_EQ(scale.Zoom(), 1.0);
}

TEST(TimelineHeadersTest, ThePitchFollowsTheRoomAndTheMode)
{
    using enum Headers::Stretch;
    // Stretched channels share the room less one pixel: 299 / 10 = 29.9. With 11 channels 299 / 11
    // is about 27.2, which AboveMinimum raises to 29. Without room, Always gives 0 and not a
    // negative pitch.
    const struct {
        int room;
        int count;
        Headers::Stretch stretch;
        double pitch;
    } cases[] = {{300, 10, AboveMinimum, 29.9}, {300, 11, AboveMinimum, 29},
                 {290, 10, AboveMinimum, 29},   {301, 30, Always, 10},
                 {300, 2, Never, 29},           {300, 0, AboveMinimum, 0},
                 {0, 0, AboveMinimum, 29},      {0, 3, Always, 0}};
    for (const auto& [room, count, stretch, pitch] : cases) {
        Headers headers;
        headers.FitChannels(room, count, stretch);
        EXPECT_DOUBLE_EQ(headers.Pitch(), pitch) << count << " channels in " << room;
    }
}

}  // namespace
}  // namespace Tarn::Testing
