/*
 * Draws skin images in cells of one size, singly or with an overlay, and turns them into an MFC
 * image list. Create must come first, since inserting and exporting are refused without it, and
 * Destroy makes a new Create possible. The export paints the images side by side onto a strip
 * filled with the mask colour, corrects that colour where drawing shifted it, and lets the image
 * list cut the strip into cells.
 */
#include <mirel/ImageList.h>

#include "framework/resources/Dib24.h"
#include "framework/resources/Gdi.h"
#include "framework/resources/PictureSize.h"

#include <algorithm>
#include <array>

namespace Tarn::Mirel {
namespace {

/// The cells side by side. It has no alpha channel, which a system image list would obey in place of the
/// mask. None where it would hold more pixels than the library allows any picture, and none for no cells.
GdiHandle<HBITMAP> CreateStrip(CSize cell, std::uint64_t count)
{
    // The width is tested first because it divides, and the count is compared by division so that
    // the product cannot overflow. Cells 16 wide pass here up to a count of 67108864 / 16 =
    // 4194304; with a height of 16, the size check then stops at 262144.
    if (cell.cx <= 0 || count > static_cast<std::uint64_t>(MaxPicturePixels / cell.cx) ||
        !IsPlausiblePictureSize(cell.cx * static_cast<std::int64_t>(count), cell.cy))
        return nullptr;
    const BITMAPINFO format = Dib24::Describe(cell.cx * static_cast<int>(count), cell.cy);
    void* bits = nullptr;
    return GdiHandle<HBITMAP>(::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
}

/// A clear pixel of a PNG leaves the colour under it one step darker, which would no longer match the mask.
void RestoreMaskColor(HBITMAP strip, COLORREF mask)
{
    using Pixel = std::array<BYTE, Dib24::BytesPerPixel>;
    // A level of 0 stays 0, so for a mask of RGB(255, 0, 255) the colour looked for is (254, 0,
    // 254).
    const auto darker = [](BYTE level) { return static_cast<BYTE>(std::max(level - 1, 0)); };
    const Pixel exact{GetBValue(mask), GetGValue(mask), GetRValue(mask)};
    const Pixel darkened{darker(exact[0]), darker(exact[1]), darker(exact[2])};

    // GDI may still hold drawing back in its batch, so it is flushed before the pixels are touched
    // directly.
    BITMAP dib{};
    ::GetObjectW(strip, sizeof dib, &dib);
    ::GdiFlush();
    const std::size_t stride = Dib24::Stride(dib.bmWidth);
    for (LONG y = 0; y < dib.bmHeight; ++y) {
        auto* const row = reinterpret_cast<Pixel*>(static_cast<BYTE*>(dib.bmBits) + y * stride);
        std::replace(row, row + dib.bmWidth, darkened, exact);
    }
}

}  // namespace

ImageList::ImageList() = default;

ImageList::~ImageList() = default;

int ImageList::Create(int cx, int cy)
{
    if (m_created)
        return 0;
    m_cell = {cx, cy};
    m_created = true;
    return 1;
}

void ImageList::Destroy()
{
    RemoveAllImages();
    m_created = false;
}

std::uint64_t ImageList::AddImage(SkinImage* image)
{
    return InsertImage(NoIndex, image);
}

std::uint64_t ImageList::InsertImage(std::uint64_t index, SkinImage* image)
{
    const auto isImage = [image](const auto& held) { return held.get() == image; };
    if (!m_created || !image || std::ranges::any_of(m_images, isImage))
        return NoIndex;
    // An index past the end appends: with three images, 7 becomes 3.
    index = std::min(index, GetImageCount());
    m_images.emplace(m_images.begin() + static_cast<std::ptrdiff_t>(index), image);
    return index;
}

void ImageList::RemoveImage(std::uint64_t index)
{
    if (index < GetImageCount())
        m_images.erase(m_images.begin() + static_cast<std::ptrdiff_t>(index));
}

void ImageList::RemoveAllImages()
{
    m_images.clear();
}

std::uint64_t ImageList::GetImageCount() const
{
    return m_images.size();
}

void ImageList::GetImageSize(int& cx, int& cy) const
{
    cx = m_cell.cx;
    cy = m_cell.cy;
}

int ImageList::DrawImage(CDC& dc, std::uint64_t index, const POINT* point, std::uint64_t overlay, int alpha)
{
    if (!point || index >= GetImageCount())
        return 0;
    const CRect cell(*point, m_cell);
    m_images[index]->DrawImage(dc, cell, alpha);
    // An overlay index past the last image means no overlay, and the call still succeeds.
    if (overlay < GetImageCount())
        m_images[overlay]->DrawImage(dc, cell, alpha);
    return 1;
}

int ImageList::GetMFCImageList(CImageList& list, COLORREF mask)
{
    if (!m_created)
        return 0;
    GdiHandle<HBITMAP> strip;
    if (!m_images.empty()) {
        strip = CreateStrip(m_cell, GetImageCount());
        if (!strip)
            return 0;  // The target stays as it was.
        DrawStrip(strip.get(), mask);
        RestoreMaskColor(strip.get(), mask);
    }
    // The old list is given up only once the strip is ready.
    list.DeleteImageList();
    if (!list.Create(m_cell.cx, m_cell.cy, ILC_COLORDDB | ILC_MASK, static_cast<int>(GetImageCount()), 1))
        return 0;
    if (strip)
        ::ImageList_AddMasked(list, strip.get(), mask);
    // Without any images the target is left created but empty, and the result is 0.
    return list.GetImageCount() > 0;
}

void ImageList::DrawStrip(HBITMAP strip, COLORREF background)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const SelectScope selected(dc, strip);
    // Pixels that the images leave clear keep this colour, from which the mask is later made.
    dc.FillSolidRect(0, 0, m_cell.cx * static_cast<int>(GetImageCount()), m_cell.cy, background);
    CPoint corner(0, 0);
    for (const auto& image : m_images) {
        image->DrawImage(dc, CRect(corner, m_cell), NoAlpha);
        corner.x += m_cell.cx;
    }
}

}  // namespace Tarn::Mirel
