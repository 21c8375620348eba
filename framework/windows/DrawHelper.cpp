#include <mirel/DrawHelper.h>

#include "framework/resources/Gdi.h"

#include <string_view>

namespace Tarn::Mirel {

void DrawHelper::DrawLine(HDC dc, const POINT& from, const POINT& to)
{
    ::MoveToEx(dc, from.x, from.y, nullptr);
    ::LineTo(dc, to.x, to.y);
}

void DrawHelper::DrawLine(HDC dc, const POINT& from, const POINT& to, HPEN pen)
{
    const SelectScope selected(dc, pen);
    DrawLine(dc, from, to);
}

void DrawHelper::DrawLine(HDC dc, const POINT& from, const POINT& to, COLORREF color, int width)
{
    const GdiHandle<HPEN> pen(::CreatePen(PS_SOLID, width, color));
    DrawLine(dc, from, to, pen.get());
}

void DrawHelper::DrawRect(HDC dc, const RECT* rect)
{
    if (!rect)
        return;
    const SelectScope noOutline(dc, ::GetStockObject(NULL_PEN));
    ::Rectangle(dc, rect->left, rect->top, rect->right, rect->bottom);
}

void DrawHelper::DrawRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    if (rect)
        ::FillRect(dc, rect, brush);
}

void DrawHelper::DrawRect(HDC dc, const RECT* rect, COLORREF color)
{
    const GdiHandle<HBRUSH> brush(::CreateSolidBrush(color));
    DrawRect(dc, rect, brush.get());
}

int DrawHelper::DrawTextW(HDC dc, const std::wstring& text, RECT* rect, UINT format)
{
    // The system must not write into a string that the caller passed as constant.
    return ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), rect, format & ~DT_MODIFYSTRING);
}

HFONT DrawHelper::CreateFontW(const wchar_t* face, int height, int bold, int italic, int underline,
                              int strikeOut, int width)
{
    if (!face || std::wstring_view(face).size() >= LF_FACESIZE)
        return nullptr;

    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWidth = width == DefaultFontWidth ? 0 : width;
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = italic != 0;
    font.lfUnderline = underline != 0;
    font.lfStrikeOut = strikeOut != 0;
    font.lfCharSet = DEFAULT_CHARSET;
    std::wstring_view(face).copy(font.lfFaceName, LF_FACESIZE - 1);
    return ::CreateFontIndirectW(&font);
}

HFONT DrawHelper::DuplicateFont(HFONT font)
{
    LOGFONTW description{};
    if (::GetObjectType(font) != OBJ_FONT || !::GetObjectW(font, sizeof description, &description))
        return nullptr;
    return ::CreateFontIndirectW(&description);
}

}  // namespace Tarn::Mirel
