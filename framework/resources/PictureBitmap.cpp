/*
 * Turns the four ways to draw into one filled rectangle, taking from the picture's size each
 * extent that the caller does not give. A width of zero stands for no picture, so unloading resets
 * the size and then has the derived class free its data.
 */
#include "framework/resources/PictureBitmap.h"

namespace Tarn::Mirel {

void PictureBitmap::Unload()
{
    m_size = {};
    FreePicture();
}

void PictureBitmap::GetSize(int& width, int& height)
{
    width = GetWidth();
    height = GetHeight();
}

void PictureBitmap::Draw(HDC dc, int x, int y, int alpha)
{
    FillUnlessEmpty(dc, {x, y, GetWidth(), GetHeight()}, alpha);
}

void PictureBitmap::DrawHorz(HDC dc, int x, int y, int width, int alpha)
{
    FillUnlessEmpty(dc, {.x = x, .y = y, .width = width, .height = GetHeight(), .spansHorz = true}, alpha);
}

void PictureBitmap::DrawVert(HDC dc, int x, int y, int height, int alpha)
{
    FillUnlessEmpty(dc, {.x = x, .y = y, .width = GetWidth(), .height = height, .spansVert = true}, alpha);
}

void PictureBitmap::DrawArea(HDC dc, int x, int y, int width, int height, int alpha)
{
    FillUnlessEmpty(
        dc, {.x = x, .y = y, .width = width, .height = height, .spansHorz = true, .spansVert = true}, alpha);
}

void PictureBitmap::FillUnlessEmpty(HDC dc, const Target& target, int alpha)
{
    // Zero and negative extents draw nothing, and the caller is not told.
    if (IsLoaded() && target.width > 0 && target.height > 0)
        Fill(dc, target, alpha);
}

}  // namespace Tarn::Mirel
