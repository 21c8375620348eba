/*
 * Checks how far a progress bar reaches, what percentage it writes and when it moves by itself.
 * Bars are measured by the bounds of their colour, while the percentage is compared pixel by pixel
 * with a label that shows the expected text. The marquee is stepped by hand through its timer, and
 * only the end of that test waits for the real one.
 */
#include "WidgetTest.h"

#include <mirel/LabelWidget.h>
#include <mirel/ProgressWidget.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;
using Slots = ProgressSkinSlots;

const CRect Area(50, 10, 260, 30);

class ProgressTest : public WidgetTest {
protected:
    ProgressTest() { skin.HorzBar({Slots::Track}, 5, 20).HorzBar({Slots::Bar}, 5, 8); }
};

struct Case {
    int minimum, maximum, position;
    int barRight;  ///< 0 for no bar.
    const wchar_t* text;
};

// The bar's two ends of 5 pixels are drawn whole, and the other 200 of the width are shared out.
// Half gives 50 + 10 + 100 = 160, and two thirds give 193 and a text rounded up to 67%. The range
// from INT_MIN to INT_MAX is wider than an int can hold.
constexpr Case Cases[] = {{0, 0, 0, 0, L"0%"},
                          {0, 100, 50, 160, L"50%"},
                          {100, 200, 100, 0, L"0%"},
                          {100, 200, 500, 260, L"100%"},
                          {0, 3, 2, 193, L"67%"},
                          {INT_MIN, INT_MAX, 0, 160, L"50%"},
                          {-100, 0, -75, 110, L"25%"},
                          // The position of a new widget, left outside by the range.
                          {100, 200, 0, 0, L"0%"},
                          {-200, -100, 0, 260, L"100%"}};

TEST_F(ProgressTest, BarAndPercentageShowTheShareOfTheRange)
{
    const CRect below = Area + CPoint(0, 100);
    auto& expected = host.Add<LabelWidget>(Id + 1, below, nullptr, LabelStyleCenter);
    for (const Case& c : Cases) {
        SCOPED_TRACE(testing::Message() << c.position << " in " << c.minimum << " to " << c.maximum);
        auto& progress = Place<ProgressWidget>(Area);
        progress.SetRange(c.minimum, c.maximum);
        progress.SetPos(c.position);
        EXPECT_EQ(Drawn(Slots::Bar), c.barRight ? CRect(50, 16, c.barRight, 24) : CRect(0, 0, 0, 0));

        // An empty skin leaves only the text, so the two areas can be equal.
        TestSkin bare;
        progress.SetSkinResource(bare);
        progress.SetStyle(WidgetStyleVisible | ProgressStylePercent, TRUE);
        expected.SetText(c.text);
        EXPECT_EQ(Snap().Crop(Area), Snap().Crop(below));
        // Frees the id for the next round and takes the widget away before its skin, bare, is
        // destroyed.
        host.RemoveWidget(Id, TRUE);
    }
}

TEST_F(ProgressTest, AVerticalBarGrowsUpwardsAndBadRangesAreIgnored)
{
    skin.VertBar({Slots::Track}, 5, 20).VertBar({Slots::Bar}, 5, 8);
    auto& progress = Place<ProgressWidget>({10, 10, 30, 120}, ProgressStyleVertical);
    progress.SetRange(0, 100);
    progress.SetPos(30);
    // An empty range, a reversed one and an unchanged position are no reason to redraw. The bar
    // below still follows 0 to 100: 10 + 30 pixels up from 120 is 80.
    EXPECT_FALSE(Redraws([&] {
        progress.SetRange(5, 5);
        progress.SetRange(9, 3);
        progress.SetPos(30);
    }));
    EXPECT_EQ(Drawn(Slots::Bar), CRect(16, 80, 24, 120));
}

TEST_F(ProgressTest, OnlyAMarqueeSlidesAndItStaysInsideTheWidget)
{
    skin.Picture({Slots::Bar}, {25, 20});
    auto& progress = Place<ProgressWidget>(Area);
    progress.StartAnimation(10);
    EXPECT_FALSE(StopsTimer(ProgressTimerMarquee));
    Tick(ProgressTimerMarquee);
    EXPECT_EQ(progress.GetPos(), 0);

    progress.SetStyle(WidgetStyleVisible | ProgressStyleMarquee, TRUE);
    progress.StartAnimation(10);
    // Each tick adds 10 and wraps at the image's width of 25, so 30 becomes 5. The image starts
    // that far left of the widget and is cut off at x = 50.
    for (const int offset : {10, 20, 5}) {
        Tick(ProgressTimerMarquee);
        EXPECT_EQ(Drawn(Slots::Bar), CRect(50, 10, 75 - offset, 30));
    }
    ASSERT_TRUE(WaitUntil([&] { return progress.GetPos() != 5; }));
    progress.StopAnimation();
    EXPECT_FALSE(StopsTimer(ProgressTimerMarquee));
}

}  // namespace
}  // namespace Tarn::Testing
