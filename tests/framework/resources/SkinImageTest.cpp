/*
 * Tests how each kind of skin image places its bitmaps, reports its size, loads and removes
 * pieces, and clones itself. The pieces are mostly logging bitmaps, which record their draw calls
 * in a log shared by the fixture, so expectations are lists of calls with coordinates rather than
 * pixels. An entry holds the piece's name, the operation, the position, any extents and the alpha.
 * Real PNG files are used only for loading, and real pixels only for colour images.
 */
#include "BitmapFixtures.h"
#include "support/Pixels.h"
#include "support/PngFile.h"
#include "support/TempDir.h"
#include "support/WindowTest.h"

#include <gmock/gmock.h>

#include <typeinfo>

namespace Tarn::Mirel {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

class SkinImageTest : public testing::Test {
protected:
    // Each piece goes straight to an image, and no test deletes one that an image still holds.
    SkinBitmap* Piece(const char* name, int width, int height)
    {
        return new LoggingBitmap(log, name, width, height);
    }

    /// How the image draws its pieces with the alpha 9, followed by "refused" if it answers 0.
    CallLog Drawn(SkinImage&& image, const CRect& rect) { return Drawn(image, rect); }
    CallLog Drawn(SkinImage& image, const CRect& rect)
    {
        // All images and their clones write to the same log, so it is emptied first and returned
        // by value; two results can then be compared.
        log.clear();
        if (!image.DrawImage(dc, rect, 9))
            log.emplace_back("refused");
        return log;
    }

    static CSize SizeOf(SkinImage&& image)
    {
        // Starts from -1, so that a size that was never written is not taken for zero.
        int width = -1;
        int height = -1;
        image.GetImageSize(width, height);
        return {width, height};
    }

    /// Every piece has a width and a height of its own.
    SkinRectResizableImage NinePieces()
    {
        // The constructor takes the pieces clockwise from the top left corner, with the centre
        // last.
        return {Piece("lt", 1, 2),   Piece("t", 19, 3),  Piece("rt", 4, 5),
                Piece("r", 6, 20),   Piece("rb", 7, 8),  Piece("b", 21, 9),
                Piece("lb", 10, 11), Piece("l", 12, 22), Piece("c", 30, 40)};
    }

    CallLog log;
    Canvas canvas{10, 10, Colors::White};
    CDC& dc = *CDC::FromHandle(canvas.Dc());
    // A typed null, so that the constructors taking bitmaps are chosen.
    SkinBitmap* const absent = nullptr;
};

TEST_F(SkinImageTest, SingleBitmapsFillTheirDirections)
{
    const CRect rect(10, 20, 110, 70);
    EXPECT_THAT(Drawn(SkinStaticImage(Piece("a", 4, 3)), rect), ElementsAre("a Draw 10 20 9"));
    EXPECT_THAT(Drawn(SkinScalableImage(Piece("a", 4, 3)), rect), ElementsAre("a Area 10 20 100 50 9"));
    EXPECT_THAT(Drawn(SkinHorzScalableImage(Piece("a", 4, 3)), rect), ElementsAre("a Horz 10 20 100 9"));
    EXPECT_THAT(Drawn(SkinVertScalableImage(Piece("a", 4, 3)), rect), ElementsAre("a Vert 10 20 50 9"));
}

TEST_F(SkinImageTest, ThreePiecesPutTheFillerBetweenTheCaps)
{
    // The rectangle is 100 × 60, so the horizontal filler gets 100 - 5 - 7 = 88 and the vertical
    // one 60 - 2 - 4 = 54. An absent cap counts as zero and leaves its room to the filler.
    const CRect rect(10, 5, 110, 65);
    EXPECT_THAT(Drawn(SkinHorzResizableImage(Piece("l", 5, 2), Piece("c", 1, 3), Piece("r", 7, 4)), rect),
                ElementsAre("l Draw 10 5 9", "c Horz 15 5 88 9", "r Draw 103 5 9"));
    EXPECT_THAT(Drawn(SkinVertResizableImage(Piece("t", 5, 2), Piece("c", 1, 3), Piece("b", 7, 4)), rect),
                ElementsAre("t Draw 10 5 9", "c Vert 10 7 54 9", "b Draw 10 61 9"));
    EXPECT_THAT(Drawn(SkinHorzResizableImage(absent, Piece("c", 1, 3), absent), rect),
                ElementsAre("c Horz 10 5 100 9"));
}

TEST_F(SkinImageTest, FivePiecesGiveTheOddPixelToTheRightFiller)
{
    SkinHorzResizableImage5 image(Piece("l", 4, 1), Piece("cl", 1, 1), Piece("c", 10, 1), Piece("cr", 1, 1),
                                  Piece("r", 4, 1));
    // The three fixed pieces take 18 of 41 pixels, and the remaining 23 are split into 11 on the
    // left and 12 on the right.
    EXPECT_THAT(Drawn(image, {0, 3, 41, 9}), ElementsAre("l Draw 0 3 9", "cl Horz 4 3 11 9", "c Draw 15 3 9",
                                                         "cr Horz 25 3 12 9", "r Draw 37 3 9"));
    // Here 15 - 18 leaves -3, half of which is -1, so the centre starts at 4 - 1 = 3 and overlaps
    // its neighbours. The fillers are still called, with spans of -1 and 0.
    EXPECT_THAT(Drawn(image, {0, 3, 15, 9}), ElementsAre("l Draw 0 3 9", "cl Horz 4 3 -1 9", "c Draw 3 3 9",
                                                         "cr Horz 13 3 0 9", "r Draw 11 3 9"));
}

TEST_F(SkinImageTest, NinePiecesAreDrawnClockwiseAndTheCentreLast)
{
    // Corners keep their size and shorten the edges: the top one gets 100 - 1 - 4 = 95. The centre
    // is bounded by the edges, not the corners: 100 - 12 - 6 = 82 wide and 80 - 3 - 9 = 68 high.
    EXPECT_THAT(Drawn(NinePieces(), {100, 200, 200, 280}),
                ElementsAre("lt Draw 100 200 9", "t Horz 101 200 95 9", "rt Draw 196 200 9",
                            "r Vert 194 205 67 9", "rb Draw 193 272 9", "b Horz 110 271 83 9",
                            "lb Draw 100 269 9", "l Vert 100 202 67 9", "c Area 112 203 82 68 9"));
    // A rectangle without width draws nothing but is not refused, or the log would hold that word.
    EXPECT_THAT(Drawn(NinePieces(), {100, 200, 100, 280}), IsEmpty());
}

TEST_F(SkinImageTest, APatternDrawsWholeTilesAndThenTheRemainders)
{
    SkinPatternImage image(Piece("p", 10, 8));
    // An area of 25 × 19 holds two by two whole tiles of 10 × 8. The right strip of 5, the bottom
    // strip of 3 and their shared corner follow as cut areas.
    EXPECT_THAT(Drawn(image, {1, 2, 26, 21}),
                ElementsAre("p Draw 1 2 9", "p Draw 11 2 9", "p Draw 1 10 9", "p Draw 11 10 9",
                            "p Area 21 2 5 8 9", "p Area 21 10 5 8 9", "p Area 1 18 10 3 9",
                            "p Area 11 18 10 3 9", "p Area 21 18 5 3 9"));
    EXPECT_THAT(Drawn(image, {0, 0, 10, 8}), ElementsAre("p Draw 0 0 9"));
    EXPECT_THAT(Drawn(image, {50, 50, 25, 25}), IsEmpty());
}

TEST_F(SkinImageTest, ImagesWithNothingToDrawSaySo)
{
    const CRect rect(0, 0, 50, 50);
    const auto refused = ElementsAre("refused");
    EXPECT_THAT(Drawn(SkinStaticImage(absent), rect), refused);
    EXPECT_THAT(Drawn(SkinHorzResizableImage(), rect), refused);
    EXPECT_THAT(Drawn(SkinVertResizableImage(), rect), refused);
    // A tile without width could never fill the area, so it is refused.
    EXPECT_THAT(Drawn(SkinPatternImage(Piece("p", 0, 8)), rect), refused);
    // Fillers alone are not enough for an image of five pieces.
    EXPECT_THAT(
        Drawn(SkinHorzResizableImage5(absent, Piece("cl", 1, 1), absent, Piece("cr", 1, 1), absent), rect),
        refused);
    // Unlike the others, the image of nine pieces reports success even when it has none.
    EXPECT_THAT(Drawn(SkinRectResizableImage(), rect), IsEmpty());
}

TEST_F(SkinImageTest, TheWholeSizeAddsUpAlongThePiecesAndTakesTheFirstPresentAcross)
{
    EXPECT_EQ(SizeOf(SkinPatternImage(Piece("p", 4, 3))), CSize(4, 3));
    // The widths add up to 1 + 2 + 4 = 7, while the height is that of the centre. Without a
    // centre, the left or top piece gives it.
    EXPECT_EQ(SizeOf(SkinHorzResizableImage(Piece("l", 1, 10), Piece("c", 2, 20), Piece("r", 4, 30))),
              CSize(7, 20));
    EXPECT_EQ(SizeOf(SkinHorzResizableImage(Piece("l", 1, 10), absent, Piece("r", 4, 30))), CSize(5, 10));
    EXPECT_EQ(SizeOf(SkinVertResizableImage(Piece("t", 10, 1), absent, Piece("b", 30, 4))), CSize(10, 5));
    // The height comes from the right piece, although both fillers are present and come before it.
    EXPECT_EQ(SizeOf(SkinHorzResizableImage5(absent, Piece("cl", 1, 10), absent, Piece("cr", 2, 20),
                                             Piece("r", 4, 30))),
              CSize(7, 30));
    // Only the middle row and the middle column count; the sizes of the corners play no part.
    EXPECT_EQ(SizeOf(NinePieces()), CSize(12 + 30 + 6, 3 + 40 + 9));
    EXPECT_EQ(SizeOf(SkinColorImage()), CSize(0, 0));
}

TEST_F(SkinImageTest, APieceIsLoadedOnceUntilItIsRemoved)
{
    const TempDir dir;
    const std::wstring narrow = WriteFlatPng(dir / L"narrow.png", 2, 3, Colors::Red);
    const std::wstring wide = WriteFlatPng(dir / L"wide.png", 7, 3, Colors::Red);
    const std::wstring missing = dir / L"missing.png";

    SkinHorzResizableImage image(narrow, missing, wide);
    // The left piece is already loaded, a horizontal image has no top piece, and the last file
    // does not exist.
    EXPECT_FALSE(image.LoadImageW(SkinImage::PosLeft, wide));
    EXPECT_FALSE(image.LoadImageW(SkinImage::PosTop, wide));
    EXPECT_FALSE(image.LoadImageW(SkinImage::PosCenter, missing));
    // The missing centre adds nothing, so the whole width is 2 + 7. A position the image does not
    // have, or one out of range, gives 0.
    EXPECT_EQ(image.GetImageWidth(), 9);
    EXPECT_EQ(image.GetImageWidth(SkinImage::PosWhole), 0);
    EXPECT_EQ(image.GetImageHeight(static_cast<SkinImage::Position>(-1)), 0);

    // With TRUE nothing is returned and the place is free for a new picture. With FALSE, as below,
    // the caller receives the bitmap and must delete it.
    EXPECT_FALSE(image.RemoveBitmap(SkinImage::PosLeft, TRUE));
    EXPECT_TRUE(image.LoadImageW(SkinImage::PosLeft, wide));
    EXPECT_EQ(image.GetImageWidth(SkinImage::PosLeft), 7);

    SkinStaticImage single;
    EXPECT_TRUE(single.LoadImageW(narrow));
    EXPECT_FALSE(single.LoadImageW(wide));
    EXPECT_FALSE(single.RemoveBitmap(SkinImage::PosLeft, FALSE));
    EXPECT_TRUE(std::unique_ptr<SkinBitmap>(single.RemoveBitmap(SkinImage::PosWhole, FALSE)));
    EXPECT_FALSE(single.IsValid());
}

TEST_F(SkinImageTest, EveryKindClonesAsItself)
{
    const auto check = [this](SkinImage&& image, int type) {
        SCOPED_TRACE(type);
        const std::unique_ptr<SkinImage> clone(image.NewClone());
        ASSERT_TRUE(clone);
        SkinImage& copy = *clone;
        EXPECT_EQ(typeid(copy), typeid(image));
        EXPECT_EQ(copy.GetResizableType(), type);
        // A colour image has no pieces and logs nothing, so for it this shows only that neither
        // drawing is refused.
        EXPECT_EQ(Drawn(copy, {0, 0, 60, 50}), Drawn(image, {0, 0, 60, 50}));
    };
    // Makes a new bitmap on each call, because pieces within one image must not share one.
    const auto piece = [this] { return Piece("a", 20, 20); };
    // Types are not unique: colour and static images both answer 1.
    check(SkinColorImage(Colors::Red), 1);
    check(SkinStaticImage(piece()), 1);
    check(SkinScalableImage(piece()), 2);
    check(SkinHorzScalableImage(piece()), 3);
    check(SkinVertScalableImage(piece()), 4);
    check(SkinHorzResizableImage(piece(), piece(), absent), 5);
    check(SkinHorzResizableImage5(piece(), piece(), piece(), piece(), piece()), 6);
    check(SkinVertResizableImage(absent, piece(), piece()), 7);
    check(NinePieces(), 8);
    check(SkinPatternImage(piece()), 9);
}

TEST_F(SkinImageTest, ACloneLacksThePiecesThatCannotBeCopied)
{
    EXPECT_FALSE(SkinRectResizableImage().NewClone());
    EXPECT_FALSE(SkinStaticImage(Piece(LoggingBitmap::Uncopyable, 1, 1)).NewClone());

    // The left piece cannot be copied, so the clone treats it as absent and its filler starts at 0
    // and takes the full width.
    const std::unique_ptr<SkinImage> clone(
        SkinHorzResizableImage(Piece(LoggingBitmap::Uncopyable, 1, 1), Piece("c", 2, 1), absent).NewClone());
    EXPECT_THAT(Drawn(*clone, {0, 0, 10, 1}), ElementsAre("c Horz 0 0 10 9"));
}

TEST_F(SkinImageTest, AColourFillsOpaquelyOrWithAConstantAlpha)
{
    SkinColorImage image;
    EXPECT_EQ(image.GetColor(), Colors::Black);
    image.LoadColor(RGB(200, 100, 0));

    EXPECT_TRUE(image.DrawImage(dc, {1, 1, 4, 5}, 256));
    EXPECT_EQ(CRect(canvas.Snap().Bounds(RGB(200, 100, 0))), CRect(1, 1, 4, 5));
    // The opaque fill leaves its colour behind as the background colour of the DC, which callers
    // may notice.
    EXPECT_EQ(::GetBkColor(canvas.Dc()), RGB(200, 100, 0));

    canvas.Fill(Colors::White);
    EXPECT_TRUE(image.DrawImage(dc, {5, 2, 9, 8}, 128));
    EXPECT_EQ(CRect(canvas.Snap().BoundsOfAllBut(Colors::White)), CRect(5, 2, 9, 8));
    // Half of the colour over white: 200 * 128 / 255 + 127 is about 227, and likewise 177 and 127
    // for the other channels.
    EXPECT_LE(ColorDistance(canvas.At({6, 6}), RGB(227, 177, 127)), 1);
}

}  // namespace
}  // namespace Tarn::Mirel
