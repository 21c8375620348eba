#include <mirel/SkinImage.h>

#include "framework/resources/Allocation.h"
#include "framework/resources/GdiplusBitmap.h"
#include "framework/resources/PngBitmap.h"

namespace Tarn::Mirel {
namespace {

template <class Bitmap, class Source>
SkinBitmap* NewLoaded(const Source& source)
{
    auto bitmap = UnlessOutOfMemory([] { return std::make_unique<Bitmap>(); });
    return bitmap && bitmap->Load(source) ? bitmap.release() : nullptr;
}

}  // namespace

SkinImage::SkinImage(ResizableType type) : m_type(type) {}

SkinImage::~SkinImage() = default;

SkinBitmap* SkinImage::LoadImageW(const std::wstring& path)
{
    SkinBitmap* png = NewLoaded<PngBitmap>(path);
    return png ? png : LoadScalableImage(path);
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
