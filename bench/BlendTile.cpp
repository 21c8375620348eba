/*
 * Covers an area with a repeated translucent tile in two ways. One keeps the tile as a bitmap and
 * has GDI blend each copy; the other reads the target into a memory block, blends there in a loop
 * of its own and writes the block back. Both premultiply the tile's colours once, when
 * constructed, but differ in what they keep in the top byte.
 */
#include "BlendTile.h"

#include <algorithm>

namespace Tarn::Bench {
namespace {

// The pointer belongs to the canvas's bitmap and is good only as long as that lives. The flush
// lets pending drawing reach the pixels before the caller touches them.
std::uint32_t* PixelsOf(const Testing::Canvas& canvas)
{
    BITMAP bitmap{};
    ::GetObjectW(::GetCurrentObject(canvas.Dc(), OBJ_BITMAP), sizeof bitmap, &bitmap);
    ::GdiFlush();
    return static_cast<std::uint32_t*>(bitmap.bmBits);
}

/// Blue, green and red multiplied by the alpha, as a 32-bit DIB holds them; `top` in the high byte.
std::uint32_t Premultiplied(const Testing::Rgba& pixel, BYTE top)
{
    // At alpha 128, a channel of 200 becomes 200 * 128 / 255 = 100.
    const auto level = [&](BYTE channel) { return static_cast<std::uint32_t>(channel * pixel.alpha / 255); };
    return level(GetBValue(pixel.color)) | level(GetGValue(pixel.color)) << 8 |
           level(GetRValue(pixel.color)) << 16 | static_cast<std::uint32_t>(top) << 24;
}

/// Each channel of the target times the inverted alpha, divided by 256, plus the picture's channel.
std::uint32_t Compose(std::uint32_t target, std::uint32_t picture)
{
    const std::uint32_t inverted = picture >> 24;
    // Red and blue share one multiplication: each product fits in 16 bits, and the mask drops the
    // fraction of red that the shift moves into green's place. With a target of 200, a picture
    // channel of 100 and alpha 128, this gives 200 * 127 / 256 = 99, then 199. The sums cannot
    // exceed 255, so nothing carries over.
    const std::uint32_t redBlue = (target & 0x00FF00FF) * inverted >> 8 & 0x00FF00FF;
    const std::uint32_t green = (target & 0x0000FF00) * inverted >> 8 & 0x0000FF00;
    return redBlue + green + (picture & 0x00FFFFFF);
}

}  // namespace

BlendTile::BlendTile(SIZE size, const Testing::PixelFunction& pixelAt)
    : m_size(size), m_picture(size.cx, size.cy)
{
    std::uint32_t* target = PixelsOf(m_picture);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const Testing::Rgba pixel = pixelAt(x, y);
            *target++ = Premultiplied(pixel, pixel.alpha);
        }
    }
}

void BlendTile::Fill(HDC dc, const RECT& area) const
{
    constexpr BLENDFUNCTION PerPixelAlpha{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    for (LONG y = area.top; y < area.bottom; y += m_size.cy) {
        const int height = std::min(m_size.cy, area.bottom - y);
        for (LONG x = area.left; x < area.right; x += m_size.cx) {
            // A tile 50 wide over an area of 120 is drawn 50, 50 and 20 wide. Source and target
            // sizes stay equal, so nothing is scaled.
            const int width = std::min(m_size.cx, area.right - x);
            ::AlphaBlend(dc, x, y, width, height, m_picture.Dc(), 0, 0, width, height, PerPixelAlpha);
        }
    }
}

ComposingTile::ComposingTile(SIZE size, const Testing::PixelFunction& pixelAt) : m_size(size)
{
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const Testing::Rgba pixel = pixelAt(x, y);
            m_tile.push_back(Premultiplied(pixel, static_cast<BYTE>(255 - pixel.alpha)));
        }
    }
}

void ComposingTile::Fill(HDC dc, const RECT& area)
{
    const SIZE size{area.right - area.left, area.bottom - area.top};
    if (size.cx <= 0 || size.cy <= 0)
        return;
    // Must come before the block is used, since it may replace both the block and the pixel
    // pointer.
    Prepare(size);
    const HDC block = m_block->Dc();
    ::BitBlt(block, 0, 0, size.cx, size.cy, dc, area.left, area.top, SRCCOPY);
    ::GdiFlush();

    for (int y = 0; y < size.cy; ++y) {
        // Rows are m_area.cx apart, not size.cx, because the block may be wider than this area.
        std::uint32_t* target = m_pixels + static_cast<std::ptrdiff_t>(y) * m_area.cx;
        const std::uint32_t* picture = m_rows.data() + static_cast<std::ptrdiff_t>(y % m_size.cy) * m_area.cx;
        for (int x = 0; x < size.cx; ++x)
            target[x] = Compose(target[x], picture[x]);
    }
    ::BitBlt(dc, area.left, area.top, size.cx, size.cy, block, 0, 0, SRCCOPY);
}

void ComposingTile::Prepare(SIZE area)
{
    if (m_block && area.cx <= m_area.cx && area.cy <= m_area.cy)
        return;
    // Grows only: 100 by 20 followed by 50 by 40 makes 100 by 40, so both sizes then fit without a
    // new block.
    m_area = {std::max(area.cx, m_area.cx), std::max(area.cy, m_area.cy)};
    m_block = std::make_unique<Testing::Canvas>(m_area.cx, m_area.cy);
    m_pixels = PixelsOf(*m_block);
    m_rows.clear();
    for (int y = 0; y < m_size.cy; ++y) {
        for (int x = 0; x < m_area.cx; ++x)
            m_rows.push_back(m_tile[static_cast<std::size_t>(y * m_size.cx + x % m_size.cx)]);
    }
}

}  // namespace Tarn::Bench
