#pragma once

#include <mirel/Export.h>

#include <windows.h>

#include <string>

namespace Tarn::Mirel {

/// Lines, rectangles, text and fonts in plain GDI. Every call leaves the selected objects as it found them.
class MIREL_API DrawHelper {
public:
    DrawHelper() = delete;

    /// The width that asks CreateFontW for the face's own proportions.
    enum : int { DefaultFontWidth = -1 };

    /// With the selected pen, the given pen or a solid one. As everywhere in GDI, the end point is left out.
    static void DrawLine(HDC dc, const POINT& from, const POINT& to);
    static void DrawLine(HDC dc, const POINT& from, const POINT& to, HPEN pen);
    static void DrawLine(HDC dc, const POINT& from, const POINT& to, COLORREF color, int width);

    /// Fills with the selected brush and no outline, which leaves out the last column and the last row.
    static void DrawRect(HDC dc, const RECT* rect);
    /// Fill the whole rectangle.
    static void DrawRect(HDC dc, const RECT* rect, HBRUSH brush);
    static void DrawRect(HDC dc, const RECT* rect, COLORREF color);

    static int DrawTextW(HDC dc, const std::wstring& text, RECT* rect, UINT format);

    /// The caller deletes the font. Null for a null face, or a face name of 32 characters or more.
    static HFONT CreateFontW(const wchar_t* face, int height, int bold, int italic, int underline,
                             int strikeOut, int width);
    /// The caller deletes the copy. Null when `font` is no font.
    static HFONT DuplicateFont(HFONT font);
};

}  // namespace Tarn::Mirel
