#pragma once

#include <mirel/Export.h>

#include <afxwin.h>

#include <string>

namespace Tarn::Mirel {

/// Every drawing operation takes a constant alpha, from 0 (invisible) to 255 (opaque), that applies on top of
/// the picture's own transparency. Any other value, by convention this one, draws without a constant alpha.
inline constexpr int NoAlpha = -1;

/// One picture of a skin. The skin images create and own these; a host may also derive a class of its own and
/// hand instances to them.
///
/// The library's bitmaps fill a span in one of two ways. A PNG file that decodes to 8-bit RGBA is tiled, and
/// its fully transparent pixels lower each channel of the target by one. Every other picture is stretched,
/// leaving out its last column or row. Nothing is drawn without a picture or over a span of 0 or less.
class MIREL_API SkinBitmap {
public:
    SkinBitmap(const SkinBitmap&) = delete;
    SkinBitmap& operator=(const SkinBitmap&) = delete;
    virtual ~SkinBitmap();

    /// Copies the picture; the handle stays the caller's. Refused while a picture is held.
    virtual int Load(HBITMAP bitmap) = 0;
    /// Refused while a picture is held.
    virtual int Load(const std::wstring& path) = 0;
    virtual void Unload() = 0;
    virtual int IsLoaded() = 0;

    /// A deep copy that the caller owns; null when nothing is loaded or the copy fails.
    virtual SkinBitmap* Clone() = 0;

    /// Sizes are in pixels, and 0 when nothing is loaded.
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    virtual void GetSize(int& width, int& height) = 0;

    /// Draws the whole picture, pixel for pixel.
    virtual void Draw(HDC dc, int x, int y, int alpha) = 0;
    /// Fills a span as high as the picture.
    virtual void DrawHorz(HDC dc, int x, int y, int width, int alpha) = 0;
    /// Fills a span as wide as the picture.
    virtual void DrawVert(HDC dc, int x, int y, int height, int alpha) = 0;
    virtual void DrawArea(HDC dc, int x, int y, int width, int height, int alpha) = 0;

protected:
    SkinBitmap();
};

}  // namespace Tarn::Mirel
