#include <mirel/SkinImage.h>

#include "framework/resources/Allocation.h"
#include "framework/resources/GdiplusBitmap.h"
#include "framework/resources/PngBitmap.h"

namespace Tarn::Mirel {
namespace {

template <class Bitmap, class Source>
SkinBitmap* NewLoaded(Source& source)
{
    auto bitmap = UnlessOutOfMemory([] { return std::make_unique<Bitmap>(); });
    return bitmap && bitmap->Load(source) ? bitmap.release() : nullptr;
}

}  // namespace

SkinImage::SkinImage(ResizableType type) : m_type(type) {}

SkinImage::~SkinImage() = default;

SkinBitmap* SkinImage::LoadImageW(const std::wstring& path)
{
    if (!PngBitmap::TakesPath(path))
        return LoadScalableImage(path);
    // One reading, and one verdict of libpng, serve both loaders.
    std::optional<PictureFile> file = UnlessOutOfMemory([&] { return PictureFile::Read(path, true); });
    if (!file)
        return nullptr;
    SkinBitmap* png = NewLoaded<PngBitmap>(*file);
    return png ? png : NewLoaded<GdiplusBitmap>(*file);
}

SkinBitmap* SkinImage::LoadImageW(HBITMAP bitmap)
{
    return LoadScalableImage(bitmap);
}

SkinBitmap* SkinImage::LoadScalableImage(const std::wstring& path)
{
    return NewLoaded<GdiplusBitmap>(path);
}

SkinBitmap* SkinImage::LoadScalableImage(HBITMAP bitmap)
{
    return NewLoaded<GdiplusBitmap>(bitmap);
}

}  // namespace Tarn::Mirel
