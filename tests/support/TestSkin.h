#pragma once

#include "support/TempDir.h"

#include <mirel/SkinResource.h>

#include <initializer_list>

namespace Tarn::Testing {

/// The flat colour that a TestSkin gives a slot: different for each slot below 4096, and never black or
/// white.
constexpr COLORREF SlotColor(std::uint64_t slot)
{
    return RGB(8 + slot % 16 * 16, 8 + slot / 16 % 16 * 16, 8 + (slot / 256 + 8) % 16 * 16);
}

/// A skin whose images are flat in their SlotColor, so that a pixel tells which slot was drawn there.
/// Declare it before the windows that draw from it. Filling a slot again replaces its image.
class TestSkin {
public:
    /// Colour images, which fill whatever rectangle they get and have no size of their own.
    TestSkin& Fill(std::initializer_list<std::uint64_t> slots);
    TestSkin& FillRange(std::uint64_t first, std::uint64_t last);
    /// Pictures that are always drawn at this size.
    TestSkin& Picture(std::initializer_list<std::uint64_t> slots, CSize size);
    /// Three-piece bars of this thickness, with caps of this length and a filler of one pixel.
    TestSkin& HorzBar(std::initializer_list<std::uint64_t> slots, int cap, int height);
    TestSkin& VertBar(std::initializer_list<std::uint64_t> slots, int cap, int width);
    /// Nine-piece frames with square corners of this size, which fill whatever rectangle they get.
    TestSkin& Box(std::initializer_list<std::uint64_t> slots, int corner);
    /// Pictures from files that MutatePng damaged with this seed. Most are refused and leave an empty image.
    TestSkin& Damaged(std::initializer_list<std::uint64_t> slots, CSize size, std::uint32_t seed);
    /// Takes any image over.
    TestSkin& Set(std::uint64_t slot, Mirel::SkinImage* image);

    operator Mirel::SkinResource*() const { return m_resource; }
    Mirel::SkinResource* operator->() const { return m_resource; }

private:
    std::filesystem::path Piece(std::uint64_t slot, int width, int height) const;

    TempDir m_files;
    Mirel::SkinResourcePool m_pool;
    Mirel::SkinResource* m_resource = m_pool.AddResource(1);
};

}  // namespace Tarn::Testing
