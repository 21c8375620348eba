#pragma once

#include <afxwin.h>

namespace Tarn::Mirel {

// For a skin that names no colours.
inline constexpr COLORREF FallbackGridLine = RGB(128, 128, 128);
inline constexpr COLORREF FallbackSetHatch = RGB(0, 96, 255);
inline constexpr COLORREF FallbackClearHatch = RGB(224, 0, 0);

/// Draws a line on every second rising diagonal of the rectangle, the first from just below its top-left
/// corner. The lines leave out the top row, and reach up to two pixels past the bottom and the right.
void DrawHatch(HDC dc, const CRect& rect, COLORREF color);

}  // namespace Tarn::Mirel
