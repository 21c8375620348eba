/*
 * Fills the slots of a skin with images in their SlotColor. The picture, bar and box methods have
 * Piece write a flat PNG into the temporary folder and build the image from its path. Each image
 * then goes through Set, and every method that fills slots returns the skin, so calls can be
 * chained.
 */
#include "support/TestSkin.h"

#include "support/PngDamage.h"
#include "support/PngFile.h"

namespace Tarn::Testing {

using namespace Mirel;

TestSkin& TestSkin::Fill(std::initializer_list<std::uint64_t> slots)
{
    for (const std::uint64_t slot : slots)
        Set(slot, new SkinColorImage(SlotColor(slot)));
    return *this;
}

TestSkin& TestSkin::FillRange(std::uint64_t first, std::uint64_t last)
{
    for (std::uint64_t slot = first; slot <= last; ++slot)
        Fill({slot});
    return *this;
}

TestSkin& TestSkin::Picture(std::initializer_list<std::uint64_t> slots, CSize size)
{
    for (const std::uint64_t slot : slots)
        Set(slot, new SkinStaticImage(Piece(slot, size.cx, size.cy)));
    return *this;
}

TestSkin& TestSkin::HorzBar(std::initializer_list<std::uint64_t> slots, int cap, int height)
{
    for (const std::uint64_t slot : slots) {
        // Both caps share one file, and the filler is one pixel wide.
        const std::wstring end = Piece(slot, cap, height);
        Set(slot, new SkinHorzResizableImage(end, Piece(slot, 1, height), end));
    }
    return *this;
}

TestSkin& TestSkin::VertBar(std::initializer_list<std::uint64_t> slots, int cap, int width)
{
    for (const std::uint64_t slot : slots) {
        const std::wstring end = Piece(slot, width, cap);
        Set(slot, new SkinVertResizableImage(end, Piece(slot, width, 1), end));
    }
    return *this;
}

TestSkin& TestSkin::Box(std::initializer_list<std::uint64_t> slots, int corner)
{
    for (const std::uint64_t slot : slots) {
        const std::wstring p = Piece(slot, corner, corner);
        Set(slot, new SkinRectResizableImage(p, p, p, p, p, p, p, p, p));
    }
    return *this;
}

TestSkin& TestSkin::Damaged(std::initializer_list<std::uint64_t> slots, CSize size, std::uint32_t seed)
{
    for (const std::uint64_t slot : slots) {
        // `seed` goes up with each slot, so seed 7 and three slots use 7, 8 and 9. The same
        // damaged.png is written over each time, which counts on an image having read its file
        // once it is made.
        const std::string png = m_files.Read(Piece(slot, size.cx, size.cy).filename().wstring());
        Set(slot, new SkinStaticImage(m_files.WriteText(L"damaged.png", MutatePng(png, seed++))));
    }
    return *this;
}

TestSkin& TestSkin::Set(std::uint64_t slot, SkinImage* image)
{
    // The old image goes first, so that a slot can be filled again.
    m_resource->RemoveImage(slot, TRUE);
    m_resource->AddImage(slot, image);
    return *this;
}

// The name holds only the size, so slots of equal size write over one file in turn. Slot 291 gets
// RGB(56, 40, 152).
std::filesystem::path TestSkin::Piece(std::uint64_t slot, int width, int height) const
{
    const std::wstring name = std::to_wstring(width) + L'x' + std::to_wstring(height) + L".png";
    return WriteFlatPng(m_files / name, width, height, SlotColor(slot));
}

}  // namespace Tarn::Testing
