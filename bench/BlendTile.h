#pragma once

#include "support/Pixels.h"
#include "support/PngFile.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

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

/// The fastest hand-written way: the target's pixels are read into one DIB as large as the area, a loop lays
/// the repeated tile over them with the arithmetic of our PNG bitmaps, and the DIB is written back.
class ComposingTile {
public:
    ComposingTile(SIZE size, const Testing::PixelFunction& pixelAt);

    /// Covers the area with tiles, cutting off those at its right and bottom edges.
    void Fill(HDC dc, const RECT& area);

private:
    void Prepare(SIZE area);

    SIZE m_size;
    /// Premultiplied colour, and 255 less the alpha in the top byte.
    std::vector<std::uint32_t> m_tile;
    /// Each row of the tile, repeated across the area.
    std::vector<std::uint32_t> m_rows;
    std::unique_ptr<Testing::Canvas> m_block;
    std::uint32_t* m_pixels = nullptr;
    SIZE m_area{0, 0};
};

}  // namespace Tarn::Bench
