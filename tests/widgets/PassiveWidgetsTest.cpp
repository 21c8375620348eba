/*
 * Paints the widgets that take no input here, a label, a group box and a picture, and measures the
 * result in pixels. Each test sets styles, texts or skin images and then compares the bounds of
 * one colour, or of everything but the background, with a rectangle worked out by hand. SetStyle
 * replaces the whole style, which is why the visible bit is passed again each time.
 */
#include "WidgetTest.h"

#include <mirel/GroupWidget.h>
#include <mirel/LabelWidget.h>
#include <mirel/PictureWidget.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;

using LabelTest = WidgetTest;
using GroupTest = WidgetTest;
using PictureTest = WidgetTest;

const CRect Area(10, 10, 210, 110);

TEST_F(LabelTest, StyleAndMarginPlaceTheTextWithoutASkin)
{
    auto& label = host.Add<LabelWidget>(Id, Area, nullptr);
    label.SetText(L"Gate");
    // Without a skin the label paints nothing but its text on white, so whatever is not white is
    // the text.
    const auto ink = [&](std::uint32_t style) {
        label.SetStyle(WidgetStyleVisible | style, TRUE);
        return CRect(Snap().BoundsOfAllBut(Colors::White));
    };
    const CRect topLeft = ink(0);
    const CRect bottomRight = ink(LabelStyleRight | LabelStyleBottom);
    EXPECT_LT(topLeft.right, 70);
    EXPECT_GT(bottomRight.left, 150);
    EXPECT_GT(bottomRight.top, 85);
    // With both bits of an axis set, centring wins over right and bottom. The middle of Area is
    // (110, 60).
    const CPoint middle =
        ink(LabelStyleCenter | LabelStyleRight | LabelStyleVCenter | LabelStyleBottom).CenterPoint();
    EXPECT_NEAR(middle.x, 110, 3);
    EXPECT_NEAR(middle.y, 60, 3);

    // The margin is left, top, right, bottom. Text at the top left moves by the first two, and
    // text at the bottom right moves back by the last two.
    label.SetMargin({3, 5, 7, 9});
    EXPECT_EQ(ink(0), topLeft + CPoint(3, 5));
    EXPECT_EQ(ink(LabelStyleRight | LabelStyleBottom), bottomRight + CPoint(-7, -9));

    // The sentence is wider than the label, so breaking it must give at least a second line.
    label.SetText(L"The north gate has been open for more than ten minutes");
    EXPECT_GT(ink(LabelStyleWordBreak).Height(), ink(0).Height() * 3 / 2);
}

TEST_F(LabelTest, EachEdgeBitOutlinesOneSide)
{
    skin.Fill({LabelSkinSlots::Background});
    auto& label = Place<LabelWidget>(Area, LabelStyleCenter | LabelStyleVCenter);
    label.SetText(L"HHH");
    label.SetTextColor(Colors::Red);
    label.SetEdgeColor(Colors::Blue);
    const auto ink = [&] {
        return CRect(Snap().Crop(Area).BoundsOfAllBut(SlotColor(LabelSkinSlots::Background)));
    };
    const CRect plain = ink();
    EXPECT_EQ(Snap().Count(Colors::Blue), 0);

    // The rectangles are not places but growths per side: {1, 0, 0, 0} means that the ink reaches
    // one pixel further left.
    const std::pair<std::uint32_t, CRect> cases[] = {{LabelStyleEdgeLeft, {1, 0, 0, 0}},
                                                     {LabelStyleEdgeUp, {0, 1, 0, 0}},
                                                     {LabelStyleEdgeRight, {0, 0, 1, 0}},
                                                     {LabelStyleEdgeDown, {0, 0, 0, 1}}};
    // Read once before the loop, so that the edge of one case does not carry over into the next.
    const std::uint32_t style = label.GetStyle();
    for (const auto& [edge, growth] : cases) {
        label.SetStyle(style | edge, TRUE);
        CRect expected = plain;
        expected.InflateRect(growth.left, growth.top, growth.right, growth.bottom);
        EXPECT_EQ(ink(), expected);
        EXPECT_GT(Snap().Count(Colors::Red), 0);
    }
}

TEST_F(GroupTest, WithoutACaptionTheTitleLineSpansTheCorners)
{
    skin.Box({GroupSkinSlots::Frame}, 6).Fill({GroupSkinSlots::TitleLine});
    auto& group = Place<GroupWidget>(Area);
    EXPECT_EQ(Drawn(GroupSkinSlots::Frame), Area);
    // The line leaves out the frame's 6 pixel corners, 10 + 6 = 16 and 210 - 6 = 204. Without a
    // frame it takes the full width.
    EXPECT_EQ(Drawn(GroupSkinSlots::TitleLine), CRect(16, 10, 204, 110));

    group.SetStyle(WidgetStyleVisible | GroupStyleNoFrame, TRUE);
    EXPECT_FALSE(Shows(GroupSkinSlots::Frame));
    EXPECT_EQ(Drawn(GroupSkinSlots::TitleLine), Area);
}

TEST_F(GroupTest, CaptionAndTitleLineAreCentredOnEachOther)
{
    skin.Box({GroupSkinSlots::Frame}, 6).Fill({GroupSkinSlots::CaptionColor});
    auto& group = Place<GroupWidget>(Area);
    group.SetText(L"HHH");
    CRect text(0, 0, 0, 0);
    ::DrawTextW(Canvas(1, 1).Dc(), group.GetText(), -1, &text, DT_CALCRECT | DT_SINGLELINE);
    // The line starts after the corner of 6, a gap of 5, the caption and another gap of 5.
    const int lineLeft = Area.left + 6 + 5 + text.Width() + 5;

    skin.Picture({GroupSkinSlots::TitleLine}, {4, text.Height() - 7});
    EXPECT_EQ(Drawn(GroupSkinSlots::Frame).top, Area.top + 4);
    EXPECT_EQ(Drawn(GroupSkinSlots::TitleLine).TopLeft(), CPoint(lineLeft, Area.top + 4));
    const CRect caption = Drawn(GroupSkinSlots::CaptionColor);

    // Now the line is 9 pixels higher, so it starts at the top and the caption moves down by 4.5,
    // rounded up to 5.
    skin.Picture({GroupSkinSlots::TitleLine}, {4, text.Height() + 9});
    host.Invalidate();
    EXPECT_EQ(Drawn(GroupSkinSlots::Frame), Area);
    EXPECT_EQ(Drawn(GroupSkinSlots::TitleLine).TopLeft(), CPoint(lineLeft, Area.top));
    EXPECT_EQ(Drawn(GroupSkinSlots::CaptionColor), caption + CPoint(0, 5));
}

TEST_F(PictureTest, TheStatePicksTheImageAndFitKeepsItsShape)
{
    skin.Fill({PictureSkinSlots::Default}).Box({3}, 4);
    auto& picture = Place<PictureWidget>(Area);
    picture.SetState(3);
    EXPECT_EQ(Drawn(3), Area);
    picture.SetStyle(WidgetStyleVisible | PictureStyleFit, TRUE);
    // The image is square, so in 200 by 100 pixels it becomes 100 by 100, centred from x = 60.
    EXPECT_EQ(Drawn(3), CRect(60, 10, 160, 110));

    // Slot 7 has no image, so the default one stands in. It is a flat fill and covers the whole
    // area even with the fit style on.
    picture.SetState(7);
    EXPECT_EQ(Drawn(PictureSkinSlots::Default), Area);
}

TEST_F(PictureTest, TheBorderCoversTheOuterPixelsAndLeaksNoPen)
{
    skin.Fill({PictureSkinSlots::Default});
    auto& picture = Place<PictureWidget>(Area, PictureStyleBorder);
    EXPECT_EQ(CRect(Snap().Bounds(Colors::Black)), Area);
    EXPECT_EQ(Drawn(PictureSkinSlots::Default), CRect(11, 11, 209, 109));

    picture.SetBorderWidth(5);
    // Column 12 lies inside the border only now that it is 5 wide. Reading the pixel also makes
    // sure that the new colour was really painted.
    const auto repaintInRed = [&] {
        picture.SetBorderColor(Colors::Red);
        EXPECT_EQ(PixelAt({12, 50}), Colors::Red);
    };
    EXPECT_EQ(GdiObjectsLeakedBy(repaintInRed), 0);
}

}  // namespace
}  // namespace Tarn::Testing
