#pragma once

#include "framework/resources/Gdi.h"

#include <afxwin.h>

#include <span>

namespace Tarn::Mirel {

/// Hatches in several colours, drawn once and then stamped on rectangles of any size. What lies beneath shows
/// between the lines.
class HatchSheet {
public:
    explicit HatchSheet(std::span<const COLORREF> colors);

    /// `color` is an index into the colours given.
    void Stamp(HDC dc, const CRect& rect, int color) const;

private:
    void DrawPattern(int index, COLORREF ground, COLORREF lines);

    // The patterns lie one below the other: first the mask that clears the way for the lines, then one for
    // each colour. Two plain blits are many times faster than a TransparentBlt, and spare no colour as a key.
    GdiHandle<HBITMAP> m_bitmap;
    MemoryDC m_dc{nullptr};
    SelectScope m_selected{m_dc, m_bitmap.get()};
};

}  // namespace Tarn::Mirel
