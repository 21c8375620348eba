#pragma once

#include "support/Pixels.h"
#include "support/PngFile.h"

#include <windows.h>

namespace Tarn::Bench {

/// The usual hand-written way to draw a translucent picture: one AlphaBlend for each tile.
class BlendTile {
public:
    BlendTile(SIZE size, const Testing::PixelFunction& pixelAt);

    /// Covers the area with tiles, cutting off those at its right and bottom edges.
    void Fill(HDC dc, const RECT& area) const;

private:
    SIZE m_size;
    Testing::Canvas m_picture;
};

}  // namespace Tarn::Bench
