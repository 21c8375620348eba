/*
 * Tests an image list that owns its equally sized images, by drawing entries onto a memory canvas
 * and reading the pixels back. Each test starts with a created, empty list of 8 × 6 cells. Flat
 * colours serve as entries, so the order of the list reads as a row of colours, while counted
 * images show when an entry is deleted. The last two tests convert the list to a system image list
 * and check its transparency and its size limit.
 */
#include <mirel/ImageList.h>

#include "support/PngFile.h"
#include "support/TempDir.h"
#include "support/WindowTest.h"

#include <vector>

namespace Tarn::Mirel {
namespace {

using namespace Testing;

constexpr std::uint64_t NoIndex = ImageList::NoIndex;

// Counts its living instances, so that a test can see when the list deletes one. The count is
// shared by all tests of the process, so exact figures need the lists of earlier tests to have
// freed their images.
class CountedImage : public SkinColorImage {
public:
    explicit CountedImage(COLORREF color) : SkinColorImage(color) { ++alive; }
    ~CountedImage() override { --alive; }

    static inline int alive = 0;
};

class ImageListTest : public testing::Test {
protected:
    ImageListTest() { list.Create(8, 6); }

    std::uint64_t Insert(std::uint64_t index, COLORREF color)
    {
        return list.InsertImage(index, new CountedImage(color));
    }

    /// Blue in its left half, clear in its right.
    SkinImage* NewBadge() const
    {
        const auto pixel = [](int x, int) { return Rgba(Colors::Blue, x < 4 ? 255 : 0); };
        return new SkinStaticImage(WritePng(dir / L"badge.png", 8, 6, pixel).wstring());
    }

    int Draw(std::uint64_t index, std::uint64_t overlay = NoIndex, int alpha = NoAlpha)
    {
        // Wipes the previous drawing, so that the pixels read afterwards come from this call
        // alone, even if it draws nothing.
        canvas.Fill(Colors::Black);
        return list.DrawImage(dc, index, &corner, overlay, alpha);
    }

    std::vector<COLORREF> Contents()
    {
        std::vector<COLORREF> colors;
        // The number of colours found so far is the next index, and the loop ends when the list
        // answers 0 for the index past its end.
        while (Draw(colors.size()))
            colors.push_back(canvas.At(corner));
        return colors;
    }

    const CPoint corner{3, 2};
    TempDir dir;
    Canvas canvas{20, 20};
    // Must stay below canvas, since members are initialised in the order of their declaration and
    // this one wraps the DC of the canvas.
    CDC& dc = *CDC::FromHandle(canvas.Dc());
    ImageList list;
};

TEST_F(ImageListTest, KeepsItsImagesInOrderAndDeletesThem)
{
    EXPECT_EQ(list.AddImage(new CountedImage(Colors::Red)), 0U);
    // With one image in the list, 5 lies past the end, so the image is appended and gets the index
    // 1.
    EXPECT_EQ(Insert(5, Colors::Green), 1U);
    EXPECT_EQ(Insert(0, Colors::Blue), 0U);
    EXPECT_THAT(Contents(), ElementsAre(Colors::Blue, Colors::Red, Colors::Green));

    // Three images have the indices 0 to 2, so 3 removes nothing, and 1 then takes out the red
    // one.
    list.RemoveImage(3);
    list.RemoveImage(1);
    EXPECT_THAT(Contents(), ElementsAre(Colors::Blue, Colors::Green));
    EXPECT_EQ(CountedImage::alive, 2);

    list.RemoveAllImages();
    EXPECT_EQ(CountedImage::alive, 0);
    auto* const image = new CountedImage(Colors::Red);
    EXPECT_EQ(list.AddImage(image), 0U);
    EXPECT_EQ(list.AddImage(image), NoIndex);
    EXPECT_EQ(list.AddImage(nullptr), NoIndex);
}

TEST_F(ImageListTest, WorksOnlyBetweenCreateAndDestroy)
{
    Insert(0, Colors::Red);
    EXPECT_EQ(list.Create(1, 1), 0);
    list.Destroy();
    EXPECT_EQ(CountedImage::alive, 0);

    // Lives on the stack, so a list that refuses it must not take ownership, or it would be
    // destroyed twice.
    CountedImage kept(Colors::Red);
    CImageList converted;
    EXPECT_EQ(list.AddImage(&kept), NoIndex);
    EXPECT_EQ(list.GetMFCImageList(converted, Colors::Magenta), 0);
    EXPECT_EQ(converted.GetSafeHandle(), nullptr);

    int cx = 0;
    int cy = 0;
    list.GetImageSize(cx, cy);
    // The cell size outlives Destroy and changes only with the next Create.
    EXPECT_EQ(CSize(cx, cy), CSize(8, 6));
    EXPECT_EQ(list.Create(2, 3), 1);
    list.GetImageSize(cx, cy);
    EXPECT_EQ(CSize(cx, cy), CSize(2, 3));
}

TEST_F(ImageListTest, DrawsTheOverlayOverTheImageWithTheSameAlpha)
{
    Insert(0, Colors::Red);
    list.AddImage(NewBadge());

    // The list holds the indices 0 and 1, so the overlay 2 does not exist and the image is drawn
    // without one.
    EXPECT_EQ(Draw(0, 2), 1);
    EXPECT_EQ(canvas.Snap().Bounds(Colors::Red), CRect(3, 2, 11, 8));
    EXPECT_EQ(Draw(0, 1), 1);
    EXPECT_EQ(canvas.Snap().Bounds(Colors::Blue), CRect(3, 2, 7, 8));
    EXPECT_LE(ColorDistance(canvas.At({10, 7}), Colors::Red), 1);
    Draw(0, 1, 128);
    // Red at 128 over black gives (128, 0, 0), and blue at 128 over that gives (64, 0, 128).
    EXPECT_LE(ColorDistance(canvas.At(corner), RGB(64, 0, 128)), 2);
    EXPECT_EQ(Draw(2, 0), 0);
    EXPECT_EQ(canvas.At(corner), Colors::Black);

    EXPECT_EQ(list.DrawImage(dc, 0, nullptr, NoIndex, NoAlpha), 0);
}

TEST_F(ImageListTest, ConvertsToASystemListThatIsClearWhereTheImagesAre)
{
    Insert(0, Colors::Red);
    list.AddImage(NewBadge());
    CImageList converted;
    EXPECT_EQ(GdiObjectsLeakedBy([&] { EXPECT_EQ(list.GetMFCImageList(converted, Colors::Magenta), 1); }), 0);
    ASSERT_EQ(converted.GetImageCount(), 2);

    canvas.Fill(Colors::Gray);
    converted.Draw(&dc, 0, {0, 0}, ILD_TRANSPARENT);
    converted.Draw(&dc, 1, {0, 10}, ILD_TRANSPARENT);
    Canvas expected(20, 20, Colors::Gray);
    expected.Fill(Colors::Red, {0, 0, 8, 6});
    expected.Fill(Colors::Blue, {0, 10, 4, 16});
    EXPECT_EQ(canvas.Snap(), expected.Snap());

    list.RemoveAllImages();
    // An empty list answers 0, yet the target ends up as a valid system list without images, no
    // longer with the two from before.
    EXPECT_EQ(list.GetMFCImageList(converted, Colors::Magenta), 0);
    EXPECT_NE(converted.GetSafeHandle(), nullptr);
    EXPECT_EQ(converted.GetImageCount(), 0);
}

TEST_F(ImageListTest, RefusesMoreThanAPictureMayHoldAndKeepsTheTarget)
{
    // The limit is on the area, not on a side: two cells of 8192 × 4096 make 67,108,864 pixels,
    // exactly 8192 × 8192, and pass although the picture is 16384 wide. One more column per cell
    // is too much. The two largest cells also exceed 2^31 bytes at four bytes a pixel.
    struct Case {
        CSize cell;
        int images;
        int converted;
    };
    // Side by side in one picture, of at most 8192 × 8192 pixels.
    const Case cases[] = {
        {{30000, 30000}, 1, 0}, {{26000, 26000}, 1, 0}, {{8193, 4096}, 2, 0}, {{8192, 4096}, 2, 1}};
    Insert(0, Colors::Green);
    for (const auto& [cell, images, converted] : cases) {
        CImageList target;
        // Fills the target with one 8 × 6 image first, so that a refused conversion has something
        // to leave untouched.
        list.GetMFCImageList(target, Colors::Magenta);
        const HIMAGELIST before = target.GetSafeHandle();
        ImageList large;
        large.Create(cell.cx, cell.cy);
        const COLORREF colors[] = {Colors::Red, Colors::Blue};
        for (int image = 0; image < images; ++image)
            large.AddImage(new SkinColorImage(colors[image]));

        EXPECT_EQ(large.GetMFCImageList(target, Colors::Magenta), converted) << cell.cx;
        int cx = 0;
        int cy = 0;
        ::ImageList_GetIconSize(target, &cx, &cy);
        const CSize size(cx, cy);
        if (!converted) {
            EXPECT_EQ(std::tuple(target.GetSafeHandle(), target.GetImageCount(), size),
                      std::tuple(before, 1, CSize(8, 6)));
            continue;
        }
        EXPECT_EQ(std::tuple(target.GetImageCount(), size), std::tuple(images, cell));
        // The last pixel of the first cell, and the first of the second.
        target.Draw(&dc, 0, {1 - size.cx, 1 - size.cy}, ILD_NORMAL);
        // Starts at (1, 1) and so leaves (0, 0) to the first cell, whose pixel 8191 was moved
        // there by the offset 1 - 8192.
        target.Draw(&dc, 1, {1, 1}, ILD_NORMAL);
        EXPECT_EQ(std::pair(canvas.At({0, 0}), canvas.At({1, 1})), std::pair(Colors::Red, Colors::Blue));
    }
}

}  // namespace
}  // namespace Tarn::Mirel
