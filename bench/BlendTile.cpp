#include "BlendTile.h"

#include <algorithm>

namespace Tarn::Bench {

BlendTile::BlendTile(SIZE size, const Testing::PixelFunction& pixelAt)
    : m_size(size), m_picture(size.cx, size.cy)
{
    BITMAP bitmap{};
    ::GetObjectW(::GetCurrentObject(m_picture.Dc(), OBJ_BITMAP), sizeof bitmap, &bitmap);
    ::GdiFlush();

    auto* target = static_cast<RGBQUAD*>(bitmap.bmBits);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const Testing::Rgba pixel = pixelAt(x, y);
            const auto premultiplied = [&](BYTE level) {
                return static_cast<BYTE>(level * pixel.alpha / 255);
            };
            *target++ = {premultiplied(GetBValue(pixel.color)), premultiplied(GetGValue(pixel.color)),
                         premultiplied(GetRValue(pixel.color)), pixel.alpha};
        }
    }
}

void BlendTile::Fill(HDC dc, const RECT& area) const
{
    constexpr BLENDFUNCTION PerPixelAlpha{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    for (LONG y = area.top; y < area.bottom; y += m_size.cy) {
        const int height = std::min(m_size.cy, area.bottom - y);
        for (LONG x = area.left; x < area.right; x += m_size.cx) {
            const int width = std::min(m_size.cx, area.right - x);
            ::AlphaBlend(dc, x, y, width, height, m_picture.Dc(), 0, 0, width, height, PerPixelAlpha);
        }
    }
}

}  // namespace Tarn::Bench
