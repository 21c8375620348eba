#include "framework/resources/TileComposer.h"

#include "framework/resources/Alpha.h"

#include <emmintrin.h>

#include <algorithm>

namespace Tarn::Mirel {
namespace {

HBITMAP CreateTopDownDib(int width, int height, std::uint32_t*& pixels)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels), nullptr, 0);
}

/// The part of an area that lies in the clip box. The area's far edges need not fit into an int.
CRect VisiblePart(HDC dc, POINT origin, SIZE size)
{
    CRect clip(0, 0, 0, 0);
    if (::GetClipBox(dc, &clip) == ERROR)
        return {0, 0, 0, 0};
    clip.NormalizeRect();

    const auto farEdge = [](std::int64_t start, std::int64_t extent, std::int64_t limit) {
        return static_cast<int>(std::min(start + extent, limit));
    };
    return {std::max(origin.x, clip.left), std::max(origin.y, clip.top),
            farEdge(origin.x, size.cx, clip.right), farEdge(origin.y, size.cy, clip.bottom)};
}

/// For each colour channel of four pixels: target * inverted alpha / 256 + premultiplied colour. The sum
/// never exceeds 255. SSE2 is part of every 64-bit processor, and compilers do not find this form by
/// themselves.
__m128i ComposePixels(__m128i target, __m128i picture)
{
    const __m128i inverted = _mm_srli_epi32(picture, 24);
    const __m128i invertedTwice = _mm_or_si128(inverted, _mm_slli_epi32(inverted, 16));
    const __m128i redBlue = _mm_mullo_epi16(_mm_and_si128(target, _mm_set1_epi32(0x00FF00FF)), invertedTwice);
    const __m128i green = _mm_mullo_epi16(_mm_srli_epi16(target, 8), inverted);
    const __m128i dimmed =
        _mm_or_si128(_mm_srli_epi16(redBlue, 8), _mm_and_si128(green, _mm_set1_epi32(0x0000FF00)));
    return _mm_adds_epu8(dimmed, _mm_and_si128(picture, _mm_set1_epi32(0x00FFFFFF)));
}

void ComposeRow(std::uint32_t* target, std::span<const std::uint32_t> picture)
{
    constexpr std::size_t Lanes = sizeof(__m128i) / sizeof(std::uint32_t);
    const std::uint32_t* source = picture.data();
    std::size_t left = picture.size();
    for (; left >= Lanes; left -= Lanes, source += Lanes, target += Lanes) {
        auto* four = reinterpret_cast<__m128i*>(target);
        _mm_storeu_si128(four, ComposePixels(_mm_loadu_si128(four),
                                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(source))));
    }
    for (; left > 0; --left, ++source, ++target) {
        *target = _mm_cvtsi128_si32(ComposePixels(_mm_cvtsi32_si128(static_cast<int>(*target)),
                                                  _mm_cvtsi32_si128(static_cast<int>(*source))));
    }
}

}  // namespace

std::shared_ptr<TileComposer> TileComposer::Shared()
{
    static std::weak_ptr<TileComposer> shared;
    if (auto composer = shared.lock())
        return composer;

    auto composer = std::make_shared<TileComposer>();
    if (!composer->m_pixels || !composer->m_dc)
        return nullptr;
    shared = composer;
    return composer;
}

TileComposer::TileComposer()
    : m_block(CreateTopDownDib(BlockWidth, BlockHeight, m_pixels)), m_dc(nullptr),
      m_selection(m_dc, m_block.get())
{}

void TileComposer::Draw(HDC dc, const PngImage& tile, POINT origin, SIZE size, int alpha)
{
    const CRect visible = VisiblePart(dc, origin, size);
    CRect area;
    for (area.top = visible.top; area.top < visible.bottom; area.top = area.bottom) {
        area.bottom = area.top + std::min<int>(visible.bottom - area.top, BlockHeight);
        for (area.left = visible.left; area.left < visible.right; area.left = area.right) {
            area.right = area.left + std::min<int>(visible.right - area.left, BlockWidth);
            ReadBlock(dc, area);
            ComposeBlock(tile, {(area.left - origin.x) % tile.width, (area.top - origin.y) % tile.height},
                         area.Size());
            WriteBlock(dc, area, alpha);
        }
    }
}

void TileComposer::ReadBlock(HDC dc, const CRect& area)
{
    // A printer or metafile cannot be read back, and must not get what the last draw left in the block.
    if (!::BitBlt(m_dc, 0, 0, area.Width(), area.Height(), dc, area.left, area.top, SRCCOPY))
        ::PatBlt(m_dc, 0, 0, area.Width(), area.Height(), BLACKNESS);
    ::GdiFlush();
}

void TileComposer::ComposeBlock(const PngImage& tile, POINT phase, SIZE size)
{
    std::uint32_t* target = m_pixels;
    int tileRow = phase.y;
    for (int y = 0; y < size.cy; ++y, target += BlockWidth) {
        ComposeRow(target, Repeat(tile.Row(tileRow), phase.x, size.cx));
        if (++tileRow == tile.height)
            tileRow = 0;
    }
}

void TileComposer::WriteBlock(HDC dc, const CRect& area, int alpha)
{
    const int width = area.Width();
    const int height = area.Height();
    if (IsConstantAlpha(alpha))
        ::AlphaBlend(dc, area.left, area.top, width, height, m_dc, 0, 0, width, height,
                     {AC_SRC_OVER, 0, static_cast<BYTE>(alpha), 0});
    else
        ::BitBlt(dc, area.left, area.top, width, height, m_dc, 0, 0, SRCCOPY);
}

std::span<const std::uint32_t> TileComposer::Repeat(std::span<const std::uint32_t> row, std::size_t start,
                                                    std::size_t length)
{
    const auto head = row.subspan(start);
    if (length <= head.size())
        return head.first(length);

    const std::span line(m_line.data(), length);
    if (row.size() == 1) {
        std::ranges::fill(line, row.front());
        return line;
    }

    // Lay down one period, then keep doubling it.
    std::size_t filled = std::min(row.size(), length);
    std::ranges::copy(head, line.data());
    std::ranges::copy(row.first(filled - head.size()), line.data() + head.size());
    for (; filled < length; filled *= 2)
        std::copy_n(line.data(), std::min(filled, length - filled), line.data() + filled);
    return line;
}

}  // namespace Tarn::Mirel
