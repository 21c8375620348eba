/*
 * Drags a slider's thumb and checks the positions it reports, the places it is drawn at and how a
 * drag ends. The base fixture collects the notifications, which the tests read as pairs of code
 * and position. Only the mouse causes reports; calls such as SetPos stay silent. The last tests
 * end the slider or its window from inside a notification.
 */
#include "WidgetTest.h"

#include <mirel/SliderWidget.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;
using Slots = SliderSkinSlots;

/// The track runs from x = 15 to 215, so the range 0 to 100 takes two pixels a unit.
class SliderTest : public ValueWidgetTest {
protected:
    SliderTest()
    {
        skin.Fill({Slots::Background}).HorzBar({Slots::Track}, 2, 4).Picture({Slots::Thumb}, {11, 16});
        slider.SetRange(0, 100);
    }

    SliderWidget& slider = Place<SliderWidget>({10, 10, 221, 40});
};

TEST_F(SliderTest, ADragReportsEachNewPositionAndItsEnd)
{
    // A click on the track beside the thumb does nothing, and neither does pressing the thumb at
    // its middle.
    mouse.Click({100, 25});
    mouse.Press({15, 25});
    EXPECT_THAT(Reports(), IsEmpty());
    // 116 is 50.5 units along and rounds to 51. 117 is 51 as well and is not reported again.
    // Points beyond the track give the end of the range, and y does not matter.
    for (const int x : {116, 117, 500, 0})
        mouse.MoveTo({x, 300});
    mouse.Release();
    EXPECT_THAT(Reports(), ElementsAre(Report{SliderNotifyMoving, 51}, Report{SliderNotifyMoving, 100},
                                       Report{SliderNotifyMoving, 0}, Report{SliderNotifyMoved, 0}));
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(SliderTest, LosingTheCaptureOrBeingDisabledEndsTheDragInSilence)
{
    mouse.Press({15, 25});
    ::ReleaseCapture();
    mouse.Release({100, 25});
    mouse.Press({15, 25});
    slider.EnableWidget(FALSE);
    mouse.Release({100, 25});
    mouse.Drag({15, 25}, {100, 25});
    EXPECT_THAT(Reports(), IsEmpty());
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(SliderTest, DrawsTheThumbAtThePositionInBothDirections)
{
    // The middle of the thumb is at 15 + 25 * 2 = 65, so its 11 pixels start at 60.
    slider.SetPos(25);
    EXPECT_EQ(Drawn(Slots::Track), CRect(15, 23, 215, 27));
    EXPECT_EQ(Drawn(Slots::Thumb), CRect(60, 17, 71, 33));

    skin.VertBar({Slots::Track, Slots::TrackDisabled}, 2, 4);
    slider.SetStyle(WidgetStyleVisible | SliderStyleVertical, FALSE);
    // The height of 116 less the thumb's 16 leaves 100, one pixel a unit from y = 18. Position 25
    // is therefore at 43 and 50 at 68.
    slider.SetWidgetRect({10, 10, 40, 126});
    mouse.Drag({25, 43}, {300, 68});
    slider.EnableWidget(FALSE);
    EXPECT_EQ(slider.GetPos(), 50);
    EXPECT_EQ(Drawn(Slots::TrackDisabled), CRect(23, 18, 27, 118));
    EXPECT_EQ(Drawn(Slots::Thumb), CRect(20, 60, 31, 76));
}

TEST_F(SliderTest, OnlySetPosClampsAndRedraws)
{
    EXPECT_TRUE(Redraws([&] { slider.SetPos(200); }));
    EXPECT_FALSE(Redraws([&] {
        slider.SetPos(100);
        // The position stays at 100, outside the new range, until something sets it again.
        slider.SetRangeMax(10);
    }));
    EXPECT_EQ(slider.GetPos(), 100);
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(SliderTest, CopesWithTheWidestAndTheEmptyRange)
{
    // The span of this range does not fit into an int. Position 0 is in its middle, at x = 115,
    // where the drag has to start.
    slider.SetRange(INT_MIN, INT_MAX);
    mouse.Drag({115, 25}, {600, 25});
    EXPECT_EQ(slider.GetPos(), INT_MAX);
    EXPECT_NEAR(Drawn(Slots::Thumb).left, 210, 1);

    slider.SetRange(5, 5);
    // Changing the range does not redraw, so the test asks for it. An empty range has no share to
    // work out, and the thumb rests at the start.
    host.Invalidate();
    EXPECT_EQ(Drawn(Slots::Thumb).left, 10);
    mouse.Drag({15, 25}, {100, 25});
    EXPECT_EQ(slider.GetPos(), 5);
}

TEST_F(SliderTest, ATickOfItsTimerRedrawsAndArmsIt)
{
    EXPECT_FALSE(Redraws([&] { Tick(SliderTimerRefresh + 1); }));
    EXPECT_TRUE(Redraws([&] { Tick(SliderTimerRefresh); }));
    EXPECT_TRUE(StopsTimer(SliderTimerRefresh));
}

/// Each notification, and the host that ends the slider or its window inside it.
class SliderEndedInsideTest : public EndedInsideTest<SliderEndedInsideTest, SliderTest> {
public:
    /// The press lands beside the thumb's middle, which is a new position already.
    void PressAndDrag() { mouse.Drag({20, 25}, {116, 25}); }
    // The press hits the thumb's exact middle and reports nothing, so the first report comes from
    // the move.
    void Drag() { mouse.Drag({15, 25}, {116, 25}); }
};

TEST_P(SliderEndedInsideTest, TouchesNothingOfItAfterwards)
{
    Run();
}

// The first two rows wait for the same code and differ in the action, so the slider ends once in
// its press handling and once in its move handling.
INSTANTIATE_TEST_SUITE_P(InEachNotification, SliderEndedInsideTest,
                         SliderEndedInsideTest::Rows(
                             {{"MovingByThePress", SliderNotifyMoving, &SliderEndedInsideTest::PressAndDrag},
                              {"MovingByAMove", SliderNotifyMoving, &SliderEndedInsideTest::Drag},
                              {"Moved", SliderNotifyMoved, &SliderEndedInsideTest::Drag}}),
                         SliderEndedInsideTest::Name);

}  // namespace
}  // namespace Tarn::Testing
