#pragma once

#include "framework/resources/Gdi.h"
#include "framework/resources/PngImage.h"

#include <afxwin.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace Tarn::Mirel {

/// Lays a repeated picture over a device context. It reads the target back into one scratch block of fixed
/// size, composes whole rows there and writes the block out, so the cost follows the visible area and not the
/// number of tiles.
class TileComposer {
public:
    /// The one composer, which lives as long as somebody holds it. Null when GDI refuses the block.
    static std::shared_ptr<TileComposer> Shared();

    TileComposer();

    /// Covers the area with tiles, starting at its top-left corner.
    void Draw(HDC dc, const PngImage& tile, POINT origin, SIZE size, int alpha);

private:
    static constexpr int BlockWidth = 1024;
    static constexpr int BlockHeight = 64;

    void ReadBlock(HDC dc, const CRect& area);
    void ComposeBlock(const PngImage& tile, POINT phase, SIZE size);
    void WriteBlock(HDC dc, const CRect& area, int alpha);

    /// `length` pixels of the endlessly repeated row, from its column `start`. Valid until the next call.
    std::span<const std::uint32_t> Repeat(std::span<const std::uint32_t> row, std::size_t start,
                                          std::size_t length);

    std::uint32_t* m_pixels = nullptr;
    GdiHandle<HBITMAP> m_block;
    MemoryDC m_dc;
    SelectScope m_selection;
    std::array<std::uint32_t, BlockWidth> m_line{};
};

}  // namespace Tarn::Mirel
