#pragma once

#include "framework/resources/Gdi.h"

namespace Tarn::Mirel {

/// Makes a solid pen and selects it for a scope.
class PenScope {
public:
    PenScope(HDC dc, COLORREF color, int width = 1)
        : m_pen(::CreatePen(PS_SOLID, width, color)), m_selected(dc, m_pen.get())
    {}

private:
    GdiHandle<HPEN> m_pen;
    SelectScope m_selected;
};

/// Draws along the rectangle's outermost pixels, and leaves its inside alone. A wide line spreads both ways.
inline void DrawOutline(HDC dc, const RECT& rect, COLORREF color, int width = 1)
{
    const PenScope pen(dc, color, width);
    const SelectScope hollow(dc, ::GetStockObject(NULL_BRUSH));
    ::Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
}

}  // namespace Tarn::Mirel
