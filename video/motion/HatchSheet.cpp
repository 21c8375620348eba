#include "video/motion/HatchSheet.h"

#include "framework/resources/SkinDrawing.h"
#include "video/Hatch.h"

#include <mirel/DrawHelper.h>

#include <algorithm>

namespace Tarn::Mirel {
namespace {

// Both are even, so that the lines run on from one copy to the next.
constexpr LONG PatternWidth = 352;
constexpr LONG PatternHeight = 240;

constexpr int MaskPattern = 0;
constexpr int FirstColorPattern = 1;

HBITMAP NewSheet(std::size_t colors)
{
    const CClientDC screen(nullptr);
    return ::CreateCompatibleBitmap(screen, PatternWidth,
                                    PatternHeight * (FirstColorPattern + static_cast<int>(colors)));
}

}  // namespace

HatchSheet::HatchSheet(std::span<const COLORREF> colors) : m_bitmap(NewSheet(colors.size()))
{
    DrawPattern(MaskPattern, White, Black);
    int index = FirstColorPattern;
    for (const COLORREF color : colors)
        DrawPattern(index++, Black, color);
}

void HatchSheet::DrawPattern(int index, COLORREF ground, COLORREF lines)
{
    CRect pattern(0, index * PatternHeight, PatternWidth, (index + 1) * PatternHeight);
    const SaveScope saved(m_dc);
    ::IntersectClipRect(m_dc, pattern.left, pattern.top, pattern.right, pattern.bottom);
    DrawHelper::DrawRect(m_dc, pattern, ground);
    // A hatch leaves out its top row, which would show as a seam between copies.
    pattern.top -= 2;
    DrawHatch(m_dc, pattern, lines);
}

void HatchSheet::Stamp(HDC dc, const CRect& rect, int color) const
{
    for (LONG y = rect.top; y < rect.bottom; y += PatternHeight) {
        for (LONG x = rect.left; x < rect.right; x += PatternWidth) {
            const int width = std::min(PatternWidth, rect.right - x);
            const int height = std::min(PatternHeight, rect.bottom - y);
            ::BitBlt(dc, x, y, width, height, m_dc, 0, MaskPattern * PatternHeight, SRCAND);
            ::BitBlt(dc, x, y, width, height, m_dc, 0, (FirstColorPattern + color) * PatternHeight, SRCPAINT);
        }
    }
}

}  // namespace Tarn::Mirel
