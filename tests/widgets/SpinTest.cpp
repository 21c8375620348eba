/*
 * Presses the two halves of a spin button and checks how its owner's value follows. The spin does
 * not keep the value: for each step it announces the direction, asks for the value and sends back
 * the new one, and the fixture's Answer plays the owner. Repeats run through a delay timer, a slow
 * one and a fast one, which the tests mostly tick by hand to get exact counts.
 */
#include "WidgetTest.h"

#include <mirel/SpinWidget.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;
using Slots = SpinSkinSlots;

const CPoint OnUp(20, 15);
const CPoint OnDown(20, 45);

class SpinTest : public ValueWidgetTest {
protected:
    SpinTest() { spin.SetRange(0, 59); }

    std::int64_t Answer(WidgetValueNotify& record) override
    {
        // A query is answered by writing into the record, and an update is read from the same
        // field. The return value decides whether the spin carries on.
        if (record.hdr.code == SpinNotifyQueryPos)
            record.value = value;
        else if (record.hdr.code == SpinNotifyUpdatePos)
            value = record.value;
        return answer;
    }

    void TickTimes(UINT_PTR timerId, int times)
    {
        while (times-- > 0)
            Tick(timerId);
    }

    int value = 0;
    std::int64_t answer = 1;
    SpinWidget& spin = Place<SpinWidget>({10, 10, 40, 51});
};

TEST_F(SpinTest, AClickAsksForTheValueAndWrapsIt)
{
    mouse.Click(OnDown);
    EXPECT_THAT(Reports(), ElementsAre(Report{SpinNotifyUpdateDelta, -1}, Report{SpinNotifyQueryPos, 0},
                                       Report{SpinNotifyUpdatePos, 59}));
    // Both clicks of a double click count: 59 wraps to 0, then comes 1.
    mouse.DoubleClick(OnUp);
    EXPECT_EQ(value, 1);
    // The release is over the other half, so neither half steps.
    mouse.Drag(OnUp, OnDown);
    EXPECT_EQ(value, 1);

    spin.SetRange(INT_MIN, INT_MAX);
    // The step past INT_MAX must wrap to the other end without overflowing.
    value = INT_MAX;
    mouse.Click(OnUp);
    EXPECT_EQ(value, INT_MIN);

    // With this answer the spin still asks for the value but sends no update.
    answer = 2;
    mouse.Click(OnUp);
    EXPECT_EQ(Reports().back().first, SpinNotifyQueryPos);
}

TEST_F(SpinTest, TheHalvesMeetAtTheMiddleRoundedDown)
{
    // 41 pixels high: the up half takes 20 of them.
    const struct {
        CPoint point;
        int step;  // 0 for none.
    } cases[] = {
        {{10, 10}, 1}, {{39, 29}, 1}, {{10, 30}, -1}, {{39, 50}, -1},
        {{40, 29}, 0}, {{39, 51}, 0}, {{9, 10}, 0},   {{10, 9}, 0},
    };
    for (const auto& [point, step] : cases) {
        mouse.Click(point);
        // Reports must hand over only what came since its last call; otherwise the first entry
        // would still be that of the first case.
        const std::vector<Report> reports = Reports();
        EXPECT_EQ(reports.empty() ? 0 : reports.front().second, step) << testing::PrintToString(point);
    }
}

TEST_F(SpinTest, HoldingRepeatsUpToTheEndAndTheReleaseStepsOnceMore)
{
    value = 57;
    mouse.Press(OnUp);
    EXPECT_THAT(Reports(), IsEmpty());
    // Real timers bring the value from 57 to 59. Repeats stop at the end of the range, and only
    // the step of the release wraps it to 0.
    ASSERT_TRUE(WaitUntil([&] { return value == 59; }));
    TickTimes(SpinTimers::UpSlow, 3);
    EXPECT_EQ(value, 59);
    mouse.Release();
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(StopsTimer(SpinTimers::UpDelay) || StopsTimer(SpinTimers::UpSlow));
}

TEST_F(SpinTest, SpeedsUpAfterTwentySlowTicksAndPausesOffTheButton)
{
    value = 50;
    mouse.Press(OnDown);
    // The delay's tick steps once, to 49, and starts the slow timer. After 19 slow ticks the value
    // is 30; the twentieth gives 29 and changes to the fast timer, whose tick gives 28.
    Tick(SpinTimers::DownDelay);
    TickTimes(SpinTimers::DownSlow, 19);
    EXPECT_FALSE(StopsTimer(SpinTimers::DownFast));
    Tick(SpinTimers::DownSlow);
    EXPECT_FALSE(StopsTimer(SpinTimers::DownSlow));
    Tick(SpinTimers::DownFast);
    EXPECT_EQ(value, 28);

    // Off the button the timer is stopped though the mouse is still held, and coming back sets the
    // fast one again.
    mouse.MoveTo(OnUp);
    EXPECT_FALSE(StopsTimer(SpinTimers::DownFast));
    mouse.MoveTo(OnDown);
    EXPECT_TRUE(StopsTimer(SpinTimers::DownFast));
}

TEST_F(SpinTest, NothingRepeatsUnlessAButtonIsHeld)
{
    mouse.Press(OnUp);
    ::ReleaseCapture();
    EXPECT_FALSE(StopsTimer(SpinTimers::UpDelay));
    mouse.Release(Outside);

    mouse.Press(OnUp);
    spin.EnableWidget(FALSE);
    mouse.Release();
    EXPECT_FALSE(StopsTimer(SpinTimers::UpDelay));

    spin.SetStyle(WidgetStyleVisible | SpinStyleNoRepeat, FALSE);
    mouse.Press(OnDown);
    EXPECT_FALSE(StopsTimer(SpinTimers::DownDelay));
    // A tick of a timer that is not set must not step. The empty reports also cover the releases
    // above, after the lost capture and the disabling.
    Tick(SpinTimers::UpDelay);
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(SpinTest, EachHalfHasItsOwnLook)
{
    skin.FillRange(Slots::Button, Slots::ButtonDisabled)
        .Picture({Slots::UpGlyph, Slots::UpGlyphHover, Slots::DownGlyph}, {6, 4});
    mouse.MoveTo(OnUp);
    EXPECT_EQ(Drawn(Slots::ButtonHover), CRect(10, 10, 40, 30));
    // The glyph of 6 by 4 is centred in its half. In the lower one, 21 high, the 8.5 pixels above
    // it are rounded down to 8.
    EXPECT_EQ(Drawn(Slots::UpGlyphHover), CRect(22, 18, 28, 22));
    mouse.Press(OnDown);
    EXPECT_EQ(Drawn(Slots::ButtonPressed), CRect(10, 30, 40, 51));
    EXPECT_EQ(Drawn(Slots::DownGlyph), CRect(22, 38, 28, 42));
    spin.EnableWidget(FALSE);
    // Both halves show the disabled look, so its bounds are the whole widget.
    EXPECT_EQ(Drawn(Slots::ButtonDisabled), CRect(10, 10, 40, 51));
}

/// Each notification of a click and of a repeat, and the host that ends the spin or its window inside it.
class SpinEndedInsideTest : public EndedInsideTest<SpinEndedInsideTest, SpinTest> {
public:
    void Click() { mouse.Click(OnUp); }
    // The tick sends the first notifications, so the spin ends inside its timer handling, and the
    // release then arrives with the spin already gone.
    void Hold()
    {
        mouse.Press(OnDown);
        Tick(SpinTimers::DownDelay);
        mouse.Release();
    }
};

TEST_P(SpinEndedInsideTest, TouchesNothingOfItAfterwards)
{
    Run();
}

// Each of the three codes appears twice, once raised by the release of a click and once by a
// timer's tick.
INSTANTIATE_TEST_SUITE_P(
    InEachNotification, SpinEndedInsideTest,
    SpinEndedInsideTest::Rows({{"Delta", SpinNotifyUpdateDelta, &SpinEndedInsideTest::Click},
                               {"Query", SpinNotifyQueryPos, &SpinEndedInsideTest::Click},
                               {"Update", SpinNotifyUpdatePos, &SpinEndedInsideTest::Click},
                               {"DeltaOfARepeat", SpinNotifyUpdateDelta, &SpinEndedInsideTest::Hold},
                               {"QueryOfARepeat", SpinNotifyQueryPos, &SpinEndedInsideTest::Hold},
                               {"UpdateOfARepeat", SpinNotifyUpdatePos, &SpinEndedInsideTest::Hold}}),
    SpinEndedInsideTest::Name);

}  // namespace
}  // namespace Tarn::Testing
