/*
 * Copies a window's area from the screen into a bitmap and has GDI+ write it as a PNG file. The
 * area is first cut down to the desktop, so the picture can be smaller than the window. A failed
 * copy, GDI+ start or save gives false.
 */
#include "shell/Screenshot.h"

#include <mirel/WndHelper.h>

#include <objidl.h>

#include <gdiplus.h>

namespace Gallery {
namespace {

constexpr CLSID PngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

bool CopyFromScreen(const CRect& area, CBitmap& bitmap)
{
    CWindowDC screen(nullptr);
    // Made to match the screen, as a new memory DC holds a monochrome bitmap and would yield one
    // without colours.
    bitmap.CreateCompatibleBitmap(&screen, area.Width(), area.Height());
    CDC memory;
    memory.CreateCompatibleDC(&screen);
    CBitmap* previous = memory.SelectObject(&bitmap);
    const bool copied =
        memory.BitBlt(0, 0, area.Width(), area.Height(), &screen, area.left, area.top, SRCCOPY | CAPTUREBLT);
    // GDI+ must not be given a bitmap that is still selected into a DC.
    memory.SelectObject(previous);
    return copied;
}

}  // namespace

bool SaveScreenshot(const CWnd& window, const std::filesystem::path& file)
{
    CRect area;
    window.GetWindowRect(&area);
    CRect desktop;
    Tarn::Mirel::WndHelper::GetDesktopRect(window.GetSafeHwnd(), desktop);
    area &= desktop;  // Under Wine, a copy that reaches off the screen comes out all black.
    CBitmap bitmap;
    if (!CopyFromScreen(area, bitmap))
        return false;

    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok)
        return false;
    // The Gdiplus::Bitmap is a temporary so that it is gone before GdiplusShutdown; a named one
    // would outlive it.
    const Gdiplus::Status status = Gdiplus::Bitmap(bitmap, nullptr).Save(file.c_str(), &PngEncoder, nullptr);
    Gdiplus::GdiplusShutdown(token);
    return status == Gdiplus::Ok;
}

}  // namespace Gallery
