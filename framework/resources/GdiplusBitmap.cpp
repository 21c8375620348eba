#include "framework/resources/GdiplusBitmap.h"

#include "framework/resources/Allocation.h"
#include "framework/resources/PictureSize.h"
#include "framework/resources/PngImage.h"

#include <algorithm>

namespace Tarn::Mirel {
namespace {

SIZE SizeOf(Gdiplus::GpImage* image)
{
    UINT width = 0;
    UINT height = 0;
    Gdip::GdipGetImageWidth(image, &width);
    Gdip::GdipGetImageHeight(image, &height);
    return {static_cast<LONG>(width), static_cast<LONG>(height)};
}

/// GDI+ fades a stretched picture out beyond the centre of its last pixel, so the source stops there.
int SourceExtent(int extent, bool stretched)
{
    return stretched ? std::max(extent - 1, 1) : extent;
}

/// A single column or row has no pixel to spare, and would fade out over the whole span.
void ExtendEdges(GdiplusPtr<Gdiplus::GpImageAttributes>& attributes)
{
    if (!attributes)
        attributes = MakeGdiplus(Gdip::GdipCreateImageAttributes);
    Gdip::GdipSetImageAttributesWrapMode(attributes.get(), Gdiplus::WrapModeTileFlipXY, 0, FALSE);
}

}  // namespace

template <class Create>
bool GdiplusBitmap::LoadWith(Create create)
{
    if (IsLoaded())
        return false;
    const GdiplusScope gdiplus;
    if (!gdiplus)
        return false;

    GdiplusPtr<Gdiplus::GpBitmap> picture = create();
    const SIZE size = SizeOf(picture.get());
    // GDI+ may put off decoding a file until it is drawn, when a damaged one can no longer be refused.
    if (!IsPlausiblePictureSize(size.cx, size.cy) ||
        Gdip::GdipImageForceValidation(picture.get()) != Gdiplus::Ok)
        return false;

    m_gdiplus.emplace();
    m_picture = std::move(picture);
    SetLoaded(size);
    return true;
}

int GdiplusBitmap::Load(HBITMAP bitmap)
{
    return LoadWith([&] { return MakeGdiplus(Gdip::GdipCreateBitmapFromHBITMAP, bitmap, nullptr); });
}

int GdiplusBitmap::Load(const std::wstring& path)
{
    // GDI+ allocates whatever size a file claims, and may leak when it gives up half-way.
    if (IsDamagedPng(path))
        return 0;
    return LoadWith([&] { return MakeGdiplus(Gdip::GdipCreateBitmapFromFile, path.c_str()); });
}

SkinBitmap* GdiplusBitmap::Clone()
{
    if (!IsLoaded())
        return nullptr;

    const auto copyPicture = [this] {
        Gdiplus::PixelFormat format = PixelFormatUndefined;
        Gdip::GdipGetImagePixelFormat(m_picture.get(), &format);
        return MakeGdiplus(Gdip::GdipCloneBitmapAreaI, 0, 0, GetWidth(), GetHeight(), format,
                           m_picture.get());
    };
    auto clone = UnlessOutOfMemory([] { return std::make_unique<GdiplusBitmap>(); });
    return clone && clone->LoadWith(copyPicture) ? clone.release() : nullptr;
}

void GdiplusBitmap::Fill(HDC dc, const Target& target, int alpha)
{
    const auto graphics = MakeGdiplus(Gdip::GdipCreateFromHDC, dc);
    auto attributes = NewAlphaAttributes(alpha);
    if ((target.spansHorz && GetWidth() == 1) || (target.spansVert && GetHeight() == 1))
        ExtendEdges(attributes);
    // Naming both rectangles also keeps GDI+ from scaling the picture by the resolution stored in its file.
    Gdip::GdipDrawImageRectRectI(graphics.get(), m_picture.get(), target.x, target.y, target.width,
                                 target.height, 0, 0, SourceExtent(GetWidth(), target.spansHorz),
                                 SourceExtent(GetHeight(), target.spansVert), Gdiplus::UnitPixel,
                                 attributes.get(), nullptr, nullptr);
}

void GdiplusBitmap::FreePicture()
{
    m_picture.reset();
    m_gdiplus.reset();
}

}  // namespace Tarn::Mirel
