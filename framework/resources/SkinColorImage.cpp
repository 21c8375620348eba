/*
 * Implements a skin image that is one solid colour, with no bitmap pieces behind it. It is
 * therefore valid from construction on, has no piece to remove and reports a size of 0 by 0. The
 * colour set by the constructor or LoadColor is used when DrawImage fills the rectangle it is
 * given.
 */
#include <mirel/SkinImage.h>

#include "framework/resources/Allocation.h"
#include "framework/resources/Alpha.h"
#include "framework/resources/Clipping.h"
#include "framework/resources/GdiplusRuntime.h"

namespace Tarn::Mirel {
namespace {

// The clip test comes first, so that GDI+ is not needed for a fill nobody would see.
void FillTranslucent(HDC dc, const CRect& rect, Gdiplus::ARGB color)
{
    if (IsClippedAway(dc, rect))
        return;
    // Declared before the graphics and the brush, and so destroyed after them: both must be
    // released while GDI+ is still running.
    const GdiplusScope gdiplus;
    if (!gdiplus)
        return;
    const auto graphics = MakeGdiplus(Gdip::GdipCreateFromHDC, dc);
    const auto brush = MakeGdiplus(Gdip::GdipCreateSolidFill, color);
    Gdip::GdipFillRectangleI(graphics.get(), brush.get(), rect.left, rect.top, rect.Width(), rect.Height());
}

}  // namespace

SkinColorImage::SkinColorImage() : SkinColorImage(RGB(0, 0, 0)) {}

SkinColorImage::SkinColorImage(COLORREF color) : SkinImage(TypeStatic), m_color(color) {}

int SkinColorImage::IsValid()
{
    return 1;
}

SkinImage* SkinColorImage::NewClone()
{
    // The caller owns the clone, which carries only the colour.
    return UnlessOutOfMemory([this] { return std::make_unique<SkinColorImage>(m_color); }).release();
}

SkinBitmap* SkinColorImage::RemoveBitmap(Position, int)
{
    return nullptr;
}

int SkinColorImage::GetImageWidth(Position)
{
    return 0;
}

int SkinColorImage::GetImageWidth()
{
    return 0;
}

int SkinColorImage::GetImageHeight(Position)
{
    return 0;
}

int SkinColorImage::GetImageHeight()
{
    return 0;
}

void SkinColorImage::GetImageSize(Position, int& width, int& height)
{
    width = height = 0;
}

void SkinColorImage::GetImageSize(int& width, int& height)
{
    width = height = 0;
}

int SkinColorImage::DrawImage(CDC& dc, const CRect& rect, int alpha)
{
    // The cast to BYTE is made only for an alpha that IsConstantAlpha accepts; any other value
    // means a plain opaque fill.
    if (IsConstantAlpha(alpha))
        FillTranslucent(dc.GetSafeHdc(), rect, ToArgb(m_color, static_cast<BYTE>(alpha)));
    else
        dc.FillSolidRect(&rect, m_color);
    return 1;
}

COLORREF SkinColorImage::GetColor()
{
    return m_color;
}

void SkinColorImage::LoadColor(COLORREF color)
{
    m_color = color;
}

}  // namespace Tarn::Mirel
