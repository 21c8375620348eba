/*
 * Tests how a skin bitmap loads, clones and paints, on real PNG files and memory canvases. The
 * format of the file decides between two kinds of drawing: pictures that expand to eight-bit RGBA
 * are tiled, others are stretched. Tests of shared behaviour therefore run once with each format.
 * Stretching is checked by the bounds and colours it leaves, while tiling is compared pixel by
 * pixel with a slow, plain tiler defined here.
 */
#include "BitmapFixtures.h"
#include "support/GdiLeakCheck.h"
#include "support/Pixels.h"
#include "support/PngFile.h"
#include "support/TempDir.h"
#include "support/WindowTest.h"

#include <gmock/gmock.h>

#include <climits>
#include <functional>
#include <random>

namespace Tarn::Mirel {
namespace {

using namespace Testing;

class SkinBitmapTest : public testing::Test {
protected:
    /// A red column and a blue one.
    std::wstring WriteStripes(const wchar_t* name, const PngFormat& format = {}) const
    {
        return WritePng(dir / name, 2, 1, {Colors::Red, Colors::Blue}, format);
    }

    /// Tiling repeats the first column; stretching never shows the last one in full.
    static bool Tiles(SkinBitmap& stripes)
    {
        const Canvas canvas(40, 1, Colors::Green);
        stripes.DrawHorz(canvas.Dc(), 0, 0, 40, NoAlpha);
        // When tiled, even columns are red and odd ones blue, so 38 matches 0 and 39 matches 1.
        // The last condition also rejects a canvas that was left green.
        return canvas.At({0, 0}) == canvas.At({38, 0}) && canvas.At({1, 0}) == canvas.At({39, 0}) &&
               canvas.At({0, 0}) != canvas.At({1, 0});
    }

    // Selects the stretching kind wherever a test needs it, as a file without alpha or colour key
    // is not tiled.
    static constexpr PngFormat NoAlphaChannel{PngColorType::Rgb};
    TempDir dir;
};

TEST_F(SkinBitmapTest, OnlyPngFilesThatExpandToEightBitRgbaTile)
{
    struct Case {
        const wchar_t* name;
        PngFormat format;
        bool tiles;
    };
    // A colour key is enough to make an RGB file tile, as its expansion adds alpha. The file name
    // matters too: the same picture ending in .bak is stretched, while the case of the extension
    // plays no part.
    for (const auto& [name, format, tiles] : {
             Case{L"rgba.png", {}, true},
             Case{L"CAPITALS.PNG", {}, true},
             Case{L"\u76AE\u80A4 \u0441\u043A\u0438\u043D.png", {}, true},
             Case{L"interlaced.png", {.interlaced = true}, true},
             Case{L"keyed.png", {.type = PngColorType::Rgb, .colorKey = Colors::Cyan}, true},
             Case{L"rgba.png.bak", {}, false},
             Case{L"rgb.png", NoAlphaChannel, false},
             Case{L"opaque palette.png", {PngColorType::Palette}, false},
             Case{L"deep.png", {PngColorType::RgbAlpha, 16}, false},
             Case{L"grey.png", {PngColorType::GrayAlpha}, false},
             Case{L"deep grey, 32 bits too.png", {PngColorType::GrayAlpha, 16}, false},
         }) {
        SCOPED_TRACE(testing::PrintToString(name));
        const auto bitmap = BitmapOf(WriteStripes(name, format));
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(Tiles(*bitmap), tiles);
    }

    // A palette with a translucent entry tiles, unlike the opaque one above, but only through the
    // default image type; the same file stretches when a scalable or pattern image loads it.
    const std::wstring palette =
        WritePng(dir / L"palette.png", 2, 1, {Colors::Red, {Colors::Blue, 200}}, {PngColorType::Palette, 2});
    EXPECT_TRUE(Tiles(*BitmapOf(palette)));
    EXPECT_FALSE(Tiles(*BitmapOf<SkinScalableImage>(palette)));
    EXPECT_FALSE(Tiles(*BitmapOf<SkinPatternImage>(palette)));
}

TEST_F(SkinBitmapTest, HoldsOnePictureAtATimeAndClonesOutliveIt)
{
    for (const PngFormat& format : {PngFormat{}, NoAlphaChannel}) {
        const std::wstring red = WriteFlatPng(dir / L"red.png", 3, 2, Colors::Red, format);
        const std::wstring blue = WriteFlatPng(dir / L"blue.png", 5, 4, Colors::Blue, format);
        const auto bitmap = BitmapOf(red);
        // A loaded bitmap refuses another picture until it is unloaded.
        EXPECT_FALSE(bitmap->Load(blue));
        const std::unique_ptr<SkinBitmap> clone(bitmap->Clone());

        bitmap->Unload();
        // Starts from -1 to show that GetSize writes zeros for an empty bitmap instead of leaving
        // its arguments alone.
        int width = -1;
        int height = -1;
        bitmap->GetSize(width, height);
        EXPECT_EQ(CSize(width, height), CSize(0, 0));
        EXPECT_FALSE(bitmap->IsLoaded());
        EXPECT_FALSE(bitmap->Clone());

        const Canvas canvas(20, 20);
        // Drawing while unloaded must paint nothing. Any red left here would widen the bounds of
        // the red clone checked below.
        bitmap->DrawArea(canvas.Dc(), 0, 0, 20, 20, NoAlpha);
        EXPECT_TRUE(bitmap->Load(blue));
        bitmap->Draw(canvas.Dc(), 10, 10, NoAlpha);
        clone->Draw(canvas.Dc(), 1, 2, NoAlpha);
        EXPECT_EQ(CRect(canvas.Snap().Bounds(Colors::Red)), CRect(1, 2, 4, 4));
        EXPECT_EQ(CRect(canvas.Snap().Bounds(Colors::Blue)), CRect(10, 10, 15, 14));
    }
}

TEST_F(SkinBitmapTest, BothKindsCoverExactlyTheirSpans)
{
    struct Case {
        std::function<void(SkinBitmap&, HDC)> draw;
        CRect covered;
    };
    // The picture is 4 × 3, so DrawHorz keeps its height of 3 and ends at row 9, and DrawVert
    // keeps its width of 4 and ends at column 9. NoAlpha, 255 and 256 must all paint pure red.
    // Spans of zero or less, and an alpha of 0, paint nothing.
    const Case cases[] = {
        {[](SkinBitmap& b, HDC dc) { b.DrawHorz(dc, 5, 6, 25, NoAlpha); }, {5, 6, 30, 9}},
        {[](SkinBitmap& b, HDC dc) { b.DrawVert(dc, 5, 6, 25, 256); }, {5, 6, 9, 31}},
        {[](SkinBitmap& b, HDC dc) { b.DrawArea(dc, 5, 6, 25, 2, 255); }, {5, 6, 30, 8}},
        {[](SkinBitmap& b, HDC dc) { b.DrawHorz(dc, 20, 20, -10, NoAlpha); }, {0, 0, 0, 0}},
        {[](SkinBitmap& b, HDC dc) { b.DrawVert(dc, 20, 20, 0, NoAlpha); }, {0, 0, 0, 0}},
        {[](SkinBitmap& b, HDC dc) { b.DrawArea(dc, 20, 20, -10, -10, NoAlpha); }, {0, 0, 0, 0}},
        {[](SkinBitmap& b, HDC dc) { b.Draw(dc, 20, 20, 0); }, {0, 0, 0, 0}},
    };
    for (const PngFormat& format : {PngFormat{}, NoAlphaChannel}) {
        const auto bitmap = BitmapOf(WriteFlatPng(dir / L"red.png", 4, 3, Colors::Red, format).wstring());
        for (const Case& test : cases) {
            SCOPED_TRACE(&test - cases);
            const Canvas canvas(40, 40);
            test.draw(*bitmap, canvas.Dc());
            EXPECT_EQ(CRect(canvas.Snap().BoundsOfAllBut(Colors::Black)), test.covered);
            // The bounds alone would not notice holes, so the red pixels must also fill the whole
            // rectangle.
            EXPECT_EQ(canvas.Snap().Count(Colors::Red), test.covered.Width() * test.covered.Height());
        }
    }
}

TEST_F(SkinBitmapTest, APictureOfOnePixelStretches)
{
    // Stretching leaves out the last column of the picture, which for a width of one would leave
    // no source at all, so this size is a case of its own.
    const auto bitmap = BitmapOf(WriteFlatPng(dir / L"dot.png", 1, 1, Colors::Red, NoAlphaChannel).wstring());
    const Canvas canvas(40, 40);
    bitmap->DrawHorz(canvas.Dc(), 0, 0, 40, NoAlpha);
    bitmap->DrawVert(canvas.Dc(), 0, 2, 38, NoAlpha);
    bitmap->DrawArea(canvas.Dc(), 5, 5, 30, 30, NoAlpha);
    // The row, the column and the square do not overlap, so their areas simply add up to 978.
    EXPECT_EQ(canvas.Snap().Count(Colors::Red), 40 + 38 + 30 * 30);
}

TEST_F(SkinBitmapTest, StretchingLeavesNoSeamWhereverItLands)
{
    const auto bitmap = BitmapOf(WriteFlatPng(dir / L"red.png", 4, 3, Colors::Red, NoAlphaChannel).wstring());
    Canvas canvas(4000, 60);
    // The steps give many mixes of position and size: x = 98 means an area at (98, 6) of 99 × 25
    // pixels. The largest top of 22 and height of 37 still fit into the 60 rows of the canvas.
    for (int x = 1; x < 3800; x += 97) {
        const CRect area(CPoint(x, x % 23), CSize(1 + x % 190, 1 + x % 37));
        canvas.Fill(Colors::Black);
        bitmap->DrawArea(canvas.Dc(), area.left, area.top, area.Width(), area.Height(), NoAlpha);
        EXPECT_EQ(CRect(canvas.Snap().Bounds(Colors::Red)), area) << x;
    }
}

TEST_F(SkinBitmapTest, StretchingHonoursTheClipRegionAndTheViewport)
{
    const auto bitmap = BitmapOf(WriteFlatPng(dir / L"red.png", 4, 3, Colors::Red, NoAlphaChannel).wstring());
    const Canvas canvas(50, 50);
    ::IntersectClipRect(canvas.Dc(), 0, 0, 30, 50);
    ::SetViewportOrgEx(canvas.Dc(), -100, 7, nullptr);
    // The viewport moves (110, 3) to the device point (10, 10). The area would reach column 45
    // there, but the clip region, set before the origin moved, ends it at 30.
    bitmap->DrawArea(canvas.Dc(), 110, 3, 35, 25, NoAlpha);
    ::SetViewportOrgEx(canvas.Dc(), 0, 0, nullptr);
    EXPECT_EQ(CRect(canvas.Snap().BoundsOfAllBut(Colors::Black)), CRect(10, 10, 30, 35));
}

TEST_F(SkinBitmapTest, StretchingLeavesOutTheLastColumnAndTakesAConstantAlpha)
{
    const auto bitmap = BitmapOf(WriteStripes(L"rgb.png", NoAlphaChannel));
    const Canvas canvas(100, 2, Colors::Green);
    bitmap->DrawHorz(canvas.Dc(), 0, 0, 100, NoAlpha);
    bitmap->Draw(canvas.Dc(), 0, 1, 128);
    EXPECT_EQ(canvas.At({0, 0}), Colors::Red);
    // Stretched over both columns, this far right would be close to pure blue; without the last
    // column red is still mixed in.
    EXPECT_GT(GetRValue(canvas.At({70, 0})), 50);
    // Draw keeps the size of the picture, so column 1 of the second row is the blue pixel, at 128
    // over green.
    EXPECT_LE(ColorDistance(canvas.At({1, 1}), RGB(0, 127, 128)), 2);
}

TEST_F(SkinBitmapTest, AHandleIsCopiedAndDrawnPixelForPixel)
{
    // The high byte of each pixel is zero, yet the picture must be drawn opaquely.
    const DWORD pixels[] = {0xFF0000, 0x0000FF};
    HBITMAP handle = ::CreateBitmap(2, 1, 1, 32, pixels);
    const auto bitmap = BitmapOf(handle);
    EXPECT_FALSE(BitmapOf(WriteStripes(L"rgba.png"))->Load(handle));
    // The bitmap is drawn only after its source handle is gone, which works only if it holds a
    // copy of its own.
    EXPECT_TRUE(::DeleteObject(handle));
    EXPECT_FALSE(BitmapOf(HBITMAP{}));

    const Canvas canvas(4, 4);
    bitmap->Draw(canvas.Dc(), 1, 1, NoAlpha);
    EXPECT_EQ(CRect(canvas.Snap().Bounds(Colors::Red)), CRect(1, 1, 2, 2));
    EXPECT_EQ(CRect(canvas.Snap().Bounds(Colors::Blue)), CRect(2, 1, 3, 2));
}

TEST_F(SkinBitmapTest, ATransparentPixelLowersWhiteByOneAndAnEndlessSpanEndsAtTheClipBox)
{
    const auto bitmap = BitmapOf(WriteFlatPng(dir / L"clear.png", 3, 3, {Colors::Red, 0}).wstring());
    const Canvas canvas(10, 10, Colors::White);
    bitmap->DrawArea(canvas.Dc(), 1, 1, INT_MAX, INT_MAX, NoAlpha);
    // A clear pixel still scales what lies below it: 255 * 255 / 256 is 254. The span starts at 1
    // and is cut at the canvas edge, leaving 9 × 9 pixels. Adding INT_MAX to the start would
    // overflow an int.
    EXPECT_EQ(canvas.Snap().Count(RGB(254, 254, 254)), 81);
}

TEST_F(SkinBitmapTest, NoGdiObjectOutlivesTheBitmaps)
{
    const Canvas canvas(50, 50);
    const auto loadAndDraw = [&](const std::wstring& path) {
        // The original dies at the end of this statement, so the clone draws, and releases its
        // objects, without it.
        const std::unique_ptr<SkinBitmap> clone(BitmapOf(path)->Clone());
        for (const int alpha : {NoAlpha, 100})
            clone->DrawArea(canvas.Dc(), 0, 0, 50, 50, alpha);
    };
    EXPECT_EQ(GdiObjectsLeakedBy([&] { loadAndDraw(WriteStripes(L"rgb.png", NoAlphaChannel)); }), 0);

    const GdiLeakCheck check;
    loadAndDraw(WriteStripes(L"rgba.png"));
    EXPECT_EQ(check.Leaked(), 0);
}

/// Tiling as plainly as it can be done: each tile is read back, composed and written out on its own.
class PlainTiler {
public:
    PlainTiler(CSize size, std::vector<Rgba> pixels) : m_size(size), m_pixels(std::move(pixels)) {}

    // Reads each tile's background from the target, composes the tile over it, and writes the
    // result back. Tiles at the right and bottom edge are cut to the area. Compose still works on
    // the whole block then, but the leftover part is never copied out.
    void DrawArea(HDC dc, const CRect& area, int alpha) const
    {
        const Canvas block(m_size.cx, m_size.cy);
        for (LONG y = area.top; y < area.bottom; y += m_size.cy) {
            for (LONG x = area.left; x < area.right; x += m_size.cx) {
                const int width = std::min(m_size.cx, area.right - x);
                const int height = std::min(m_size.cy, area.bottom - y);
                ::BitBlt(block.Dc(), 0, 0, width, height, dc, x, y, SRCCOPY);
                Compose(block);
                if (alpha == NoAlpha)
                    ::BitBlt(dc, x, y, width, height, block.Dc(), 0, 0, SRCCOPY);
                else
                    ::GdiAlphaBlend(dc, x, y, width, height, block.Dc(), 0, 0, width, height,
                                    {AC_SRC_OVER, 0, static_cast<BYTE>(alpha), 0});
            }
        }
    }

private:
    void Compose(const Canvas& block) const
    {
        for (int i = 0; const Rgba& pixel : m_pixels) {
            // The pixels are stored row by row, so the remainder of the index by the width is the
            // column and the quotient the row.
            const POINT at{i % m_size.cx, i / m_size.cx};
            const COLORREF below = block.At(at);
            const auto over = [&](int target, int level) {
                // The background is divided by 256 but the picture by 255, each rounded down, and
                // the exact comparison depends on this. With 200 below, a level of 100 and an
                // alpha of 128, this gives 99 + 50 = 149. An alpha of 255 gives the level itself.
                return target * (255 - pixel.alpha) / 256 + level * pixel.alpha / 255;
            };
            ::SetPixelV(block.Dc(), at.x, at.y,
                        RGB(over(GetRValue(below), GetRValue(pixel.color)),
                            over(GetGValue(below), GetGValue(pixel.color)),
                            over(GetBValue(below), GetBValue(pixel.color))));
            ++i;
        }
    }

    CSize m_size;
    std::vector<Rgba> m_pixels;
};

TEST_F(SkinBitmapTest, TilingGivesThePixelsOfThePlainFormula)
{
    struct Case {
        CSize tile;
        CRect area;
        int alpha;
        bool clipped = false;
        CPoint viewport{0, 0};
    };
    // Covers tiles one pixel wide or high, one nearly as wide as the canvas, areas that start or
    // end outside it, and an area smaller than its tile. The last case lies off the canvas until
    // its viewport brings it to (-20, 10).
    const Case cases[] = {
        {{1, 24}, {3, 2, 1070, 26}, NoAlpha},
        {{5, 1}, {3, -9, 8, 200}, 77},
        {{7, 5}, {-13, -8, 1200, 71}, NoAlpha},
        {{10, 10}, {4, 4, 11, 7}, 255},
        {{1031, 3}, {-1020, 60, 1090, 68}, NoAlpha},
        {{33, 67}, {-40, -3, 150, 140}, 200, true},
        {{3, 2}, {-30, -30, 101, 99}, NoAlpha, true, {17, -11}},
        {{13, 9}, {500, 510, 590, 577}, 1, false, {-520, -500}},
    };

    // A fixed seed gives the same pictures on every run, so a failing case can be repeated.
    std::mt19937 random(1);
    const auto noise = [&] { return random() & 0xFFFFFF; };
    Canvas background(1100, 80);
    for (LONG x = 0; x < 1100; x += 3) {
        for (LONG y = 0; y < 80; y += 7)
            background.Fill(noise(), {x, y, x + 3, y + 7});
    }

    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        // Runs one drawing under the conditions of the case. The background is copied before
        // clipping is set, or parts of it would be missing, and the clip is set before the origin
        // moves, so that it stays at the same device pixels. RestoreDC undoes both before the
        // snapshot.
        const auto paint = [&](const std::function<void(HDC)>& draw) {
            const Canvas canvas(1100, 80);
            ::BitBlt(canvas.Dc(), 0, 0, 1100, 80, background.Dc(), 0, 0, SRCCOPY);
            ::SaveDC(canvas.Dc());
            if (test.clipped) {
                ::IntersectClipRect(canvas.Dc(), 11, 6, 121, 77);
                ::ExcludeClipRect(canvas.Dc(), 30, 20, 61, 43);
            }
            ::SetViewportOrgEx(canvas.Dc(), test.viewport.x, test.viewport.y, nullptr);
            draw(canvas.Dc());
            ::RestoreDC(canvas.Dc(), -1);
            return canvas.Snap();
        };

        std::vector<Rgba> pixels(test.tile.cx * test.tile.cy);
        // Alpha is drawn from -32 to 287 and then clamped, so about one pixel in ten is fully
        // clear and one in ten fully opaque. Evenly spread values would seldom hit these two ends.
        for (Rgba& pixel : pixels)
            pixel = {noise(),
                     static_cast<std::uint8_t>(std::clamp(static_cast<int>(random() % 320) - 32, 0, 255))};
        const auto bitmap =
            BitmapOf(WritePng(dir / L"noise.png", test.tile.cx, test.tile.cy, pixels).wstring());

        const CRect& area = test.area;
        const Snapshot expected =
            paint([&](HDC dc) { PlainTiler(test.tile, pixels).DrawArea(dc, area, test.alpha); });
        EXPECT_EQ(paint([&](HDC dc) {
                      bitmap->DrawArea(dc, area.left, area.top, area.Width(), area.Height(), test.alpha);
                  }),
                  expected);
        // Guards against a case where both ways paint nothing and so agree.
        EXPECT_NE(expected, background.Snap());
    }
}

}  // namespace
}  // namespace Tarn::Mirel
