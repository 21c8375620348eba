/*
 * Draws slices of a pie with a raised edge and reads back single pixels to see which parts of the
 * top and of the wall each slice covers. The fixture gives two gradients flat colours, so that a
 * pixel's colour names its slice, and Survey turns a whole disc into a short string. Angles start
 * at the right and grow clockwise, because y points down. The later tests leave the round disc for
 * flat ones, where they check chosen pixels instead.
 */
#include "WidgetTest.h"

#include <mirel/Pie3dWidget.h>

#include <cmath>
#include <numbers>

namespace Tarn::Testing {
namespace {

using namespace Mirel;
using Slots = Pie3dSkinSlots;

constexpr int Depth = 30;
constexpr double Radius = 100;

/// A round disc with a radius of 100, whose gradient 0 is flat red and whose gradient 1 is flat blue.
class Pie3dTest : public WidgetTest {
protected:
    Pie3dTest()
    {
        SetGradient(0, Colors::Red, Colors::Red);
        SetGradient(1, Colors::Blue, Colors::Blue);
        pie.Set3dHeight(Depth);
    }

    void SetGradient(std::uint64_t number, COLORREF first, COLORREF second)
    {
        // The gradient's number is added to the first slot of each of the two colour ranges.
        skin.Set(Slots::FirstColor + number, new SkinColorImage(first));
        skin.Set(Slots::SecondColor + number, new SkinColorImage(second));
    }

    /// One letter for the middle of each 30 degrees: of the whole top, then of the wall under its front half.
    std::string Survey() const
    {
        const Snapshot pixels = Snap();
        const auto letterAt = [&](int degrees, double radius, int drop) {
            const double angle = degrees * std::numbers::pi / 180;
            // The middle of the disc is (100, 100). On the top, 45 degrees at a radius of 70 gives
            // (149, 149). On the wall, 15 degrees at the rim gives (197, 126), and the drop of 15
            // takes it to (197, 141), halfway down.
            const COLORREF color = pixels.At({std::lround(Radius + radius * std::cos(angle)),
                                              std::lround(Radius + radius * std::sin(angle)) + drop});
            return ColorDistance(color, Colors::Red) < 8    ? 'r'
                   : ColorDistance(color, Colors::Blue) < 8 ? 'b'
                                                            : '.';
        };
        std::string letters;
        // Sampling at 15, 45 and so on keeps clear of the slice edges in the tests, which lie on
        // multiples of 30 degrees.
        for (int degrees = 15; degrees < 360; degrees += 30)
            letters += letterAt(degrees, Radius * 0.7, 0);
        letters += ' ';
        for (int degrees = 15; degrees < 180; degrees += 30)
            letters += letterAt(degrees, Radius, Depth / 2);
        return letters;
    }

    // The widget is higher than the disc by Depth, which leaves room for the wall and keeps the
    // disc itself round.
    Pie3dWidget& pie = Place<Pie3dWidget>({0, 0, 201, 201 + Depth});
};

TEST_F(Pie3dTest, TheWallFollowsTheFrontRimInBothDirectionsAndAcrossTheSeam)
{
    // From 300 degrees, 120 clockwise end at 60, so the samples at 315, 345, 15 and 45 are red.
    // Sixty anticlockwise from 90 cover the same as sixty clockwise from 30. A sweep of zero, or a
    // start or sweep that is not finite, draws nothing.
    const struct {
        double start, degrees;
        int clockwise;
        const char* survey;
    } cases[] = {{30, 60, TRUE, ".rr......... .rr..."},      {150, 90, TRUE, ".....rrr.... .....r"},
                 {210, 90, TRUE, ".......rrr.. ......"},     {300, 120, TRUE, "rr........rr rr...."},
                 {120, 270, TRUE, "r...rrrrrrrr r...rr"},    {90, 60, FALSE, ".rr......... .rr..."},
                 {240, 120, FALSE, "....rrrr.... ....rr"},   {60, 270, FALSE, "rr...rrrrrrr rr...r"},
                 {0, 360, TRUE, "rrrrrrrrrrrr rrrrrr"},      {90, 360, TRUE, "rrrrrrrrrrrr rrrrrr"},
                 {30, 0, TRUE, "............ ......"},       {NAN, 60, TRUE, "............ ......"},
                 {30, INFINITY, TRUE, "............ ......"}};
    // With this total a slice's value is its sweep in degrees.
    pie.SetTotalValue(360);
    for (const auto& c : cases) {
        pie.RemoveAllPies();
        pie.AddPie(c.start, c.degrees, c.clockwise, 0);
        EXPECT_EQ(Survey(), c.survey) << c.degrees << " degrees from " << c.start;
    }
}

TEST_F(Pie3dTest, ATotalOfZeroOrLessStandsForTheSum)
{
    // The values add up to 4, so 1 takes a quarter, the first three letters, and 3 takes the rest.
    pie.AddPie(0, 1, TRUE, 0);
    pie.AddPie(90, 3, TRUE, 1);
    EXPECT_EQ(Survey(), "rrrbbbbbbbbb rrrbbb");
    EXPECT_FALSE(Redraws([&] { pie.SetTotalValue(-2); }));
    // The call above caused no redraw, so a new paint is forced to show that -2 also stands for
    // the sum.
    host.Invalidate();
    EXPECT_EQ(Survey(), "rrrbbbbbbbbb rrrbbb");
    // The sum is now 1 - 1 = 0, and there is no share to draw.
    pie.SetPieValue(1, -1);
    EXPECT_EQ(Survey(), "............ ......");
}

TEST_F(Pie3dTest, AFlatDiscFlattensTheEndAngleAndItsWallReversesTheGradient)
{
    pie.SetWidgetRect({0, 0, 401, 101 + Depth});
    pie.SetTotalValue(360);
    pie.AddPie(0, 45, TRUE, 0);
    // The edge runs from the middle (200, 50) at a slope of 1 in 4.
    EXPECT_EQ(PixelAt({300, 70}), Colors::Red);
    EXPECT_EQ(PixelAt({300, 80}), Colors::White);

    SetGradient(0, Colors::Red, Colors::Blue);
    pie.SetPieValue(0, 360);
    EXPECT_LT(ColorDistance(PixelAt({20, 50}), Colors::Red), 20);
    EXPECT_LT(ColorDistance(PixelAt({20, 85}), Colors::Blue), 20);
    const auto repaint = [&] { host.RedrawWindow(); };
    EXPECT_EQ(GdiObjectsLeakedBy(repaint), 0);
}

TEST_F(Pie3dTest, SlicesAreAddressedByIndex)
{
    // An insertion needs an existing slice at its index, so index 0 fails while the pie is empty.
    // NoId appends instead.
    EXPECT_EQ(pie.InsertPie(0, 0, 1, TRUE, 0), NoId);
    EXPECT_EQ(pie.AddPie(10, 1, TRUE, 0), 0u);
    EXPECT_EQ(pie.InsertPie(NoId, 20, 2, TRUE, 0), 1u);
    EXPECT_EQ(pie.InsertPie(1, 30, 3, TRUE, 0), 1u);
    // The order was 10, 30, 20 by start angle. Without the first, index 1 is the slice that
    // started at 20 with the value 2.
    EXPECT_TRUE(pie.RemovePie(0));
    EXPECT_TRUE(pie.SetPieStartAngle(1, 45) && pie.SetPieDirection(1, FALSE) && pie.SetPieGradient(1, 9));

    // The starting values differ from all the expected ones, so a getter that wrote nothing would
    // be noticed.
    Pie3dWidget::PieItem read{0, 0, TRUE, 0};
    EXPECT_TRUE(pie.GetPieStartAngle(1, read.startAngle) && pie.GetPieValue(1, read.value) &&
                pie.GetPieDirection(1, read.direction) && pie.GetPieGradient(1, read.gradient));
    EXPECT_THAT(read, testing::FieldsAre(45, 2, FALSE, 9));
    EXPECT_FALSE(pie.GetPieValue(2, read.value) || pie.SetPieValue(2, 1) || pie.RemovePie(2));
}

TEST_F(Pie3dTest, DrawsAnArcThatGdiplusCannotFlatten)
{
    // Wine's GdipFlattenPath overflows the stack on this one.
    constexpr double Start = 303.44967200;
    pie.SetWidgetRect(CRect(0, 0, 580, 356));
    pie.Set3dHeight(36);
    pie.SetTotalValue(360);
    // The slice ends at 380 degrees, which is 20, so it crosses the seam. The pixel checked below
    // lies inside it, right of the middle.
    pie.AddPie(Start, 380 - Start, TRUE, 0);
    EXPECT_LT(ColorDistance(PixelAt({500, 120}), Colors::Red), 8);
}

}  // namespace
}  // namespace Tarn::Testing
