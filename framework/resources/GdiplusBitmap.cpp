#include "framework/resources/GdiplusBitmap.h"

#include "framework/resources/Allocation.h"
#include "framework/resources/Clipping.h"
#include "framework/resources/PictureSize.h"

#include <shlwapi.h>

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

struct StreamReleaser {
    void operator()(IStream* stream) const { stream->Release(); }
};

/// A stream over the bytes that GDI+ may decode; null when there are none. Given the file itself, GDI+ would
/// hold it open for as long as the picture lives, and some decoders never close one that they refuse.
std::unique_ptr<IStream, StreamReleaser> StreamFor(PictureFile& file)
{
    // GDI+ allocates whatever size a file claims, and may leak when it gives up half-way.
    const std::span<const std::uint8_t> bytes = file.ForGdiplus();
    if (bytes.empty())
        return nullptr;
    return std::unique_ptr<IStream, StreamReleaser>(
        ::SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size())));
}

/// Where a span ends, or the largest coordinate.
LONG FarEdge(std::int64_t start, int extent)
{
    return static_cast<LONG>(std::min<std::int64_t>(start + extent, MAXLONG));
}

/// One direction of a draw: where it lands, and what it shows of the picture.
struct Axis {
    float start;
    float extent;
    float sourceStart;
    float sourceExtent;
};

/// A stretched axis begins one pixel early, which the caller clips away. Under Wine a first pixel that lies
/// on the very edge of the source is lost to rounding every other time, and leaves a seam.
Axis MapAxis(float start, float extent, float pictureExtent, bool stretched)
{
    if (!stretched)
        return {start, extent, 0, pictureExtent};

    // The source stops at the centre of the last pixel, where there is still nothing beyond it to blend in.
    const float sourceExtent = std::max(pictureExtent - 1, 1.0F);
    const float sourcePerPixel = sourceExtent / extent;
    return {start - 1, extent + 1, -sourcePerPixel, sourceExtent + sourcePerPixel};
}

/// Mirrors the picture at its edges. It would fade out there, and a single column or row over its whole span.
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
    std::optional<PictureFile> file = UnlessOutOfMemory([&] { return PictureFile::Read(path, false); });
    return file && Load(*file);
}

int GdiplusBitmap::Load(PictureFile& file)
{
    if (IsLoaded())
        return 0;
    const auto stream = UnlessOutOfMemory([&] { return StreamFor(file); });
    return stream && LoadWith([&] { return MakeGdiplus(Gdip::GdipCreateBitmapFromStream, stream.get()); });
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
    if (IsClippedAway(
            dc, {target.x, target.y, FarEdge(target.x, target.width), FarEdge(target.y, target.height)}))
        return;
    const auto graphics = MakeGdiplus(Gdip::GdipCreateFromHDC, dc);
    auto attributes = NewAlphaAttributes(alpha);
    if (target.spansHorz || target.spansVert) {
        ExtendEdges(attributes);
        Gdip::GdipSetClipRectI(graphics.get(), target.x, target.y, target.width, target.height,
                               Gdiplus::CombineModeIntersect);
    }

    const Axis horz = MapAxis(target.x, target.width, GetWidth(), target.spansHorz);
    const Axis vert = MapAxis(target.y, target.height, GetHeight(), target.spansVert);
    // Naming both rectangles also keeps GDI+ from scaling the picture by the resolution stored in its file.
    Gdip::GdipDrawImageRectRect(graphics.get(), m_picture.get(), horz.start, vert.start, horz.extent,
                                vert.extent, horz.sourceStart, vert.sourceStart, horz.sourceExtent,
                                vert.sourceExtent, Gdiplus::UnitPixel, attributes.get(), nullptr, nullptr);
}

void GdiplusBitmap::FreePicture()
{
    m_picture.reset();
    m_gdiplus.reset();
}

}  // namespace Tarn::Mirel
