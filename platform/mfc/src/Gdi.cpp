#include "Handles.h"

#include <afx/Wnd.h>

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

namespace {

template <class Wrapper>
Wrapper* WrapObject(HGDIOBJ handle)
{
    return Afx::WrapForeign<Wrapper>(handle, &CGdiObject::m_hObject, ::GetObjectType);
}

}  // namespace

CFont* CFont::FromHandle(HFONT handle)
{
    return WrapObject<CFont>(handle);
}

CBitmap* CBitmap::FromHandle(HBITMAP handle)
{
    return WrapObject<CBitmap>(handle);
}

BOOL CGdiObject::Attach(HGDIOBJ handle)
{
    return Afx::AttachHandle(m_hObject, handle);
}

BOOL CGdiObject::Adopt(HGDIOBJ handle)
{
    if (Attach(handle))
        return TRUE;
    if (handle)
        ::DeleteObject(handle);
    return FALSE;
}

void CGdiObject::Require(BOOL created)
{
    if (!created)
        AfxThrowResourceException();
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    return Adopt(::CreateCompatibleBitmap(*dc, width, height));
}

CDC* CDC::FromHandle(HDC handle)
{
    return Afx::WrapForeign<CDC>(handle, &CDC::m_hDC, ::GetObjectType);
}

BOOL CDC::Attach(HDC handle)
{
    return Afx::AttachHandle(m_hDC, handle);
}

void CDC::FillSolidRect(const RECT* rect, COLORREF color)
{
    // Opaque text without characters fills a rectangle and needs no brush.
    SetBkColor(color);
    ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
}

CSize CDC::GetTextExtent(const wchar_t* text, int length) const
{
    CSize extent;
    ::GetTextExtentPoint32(m_hDC, text, length, &extent);
    return extent;
}

CPaintDC::CPaintDC(CWnd* window) : m_hWnd(Afx::HandleOf(window))
{
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    if (Detach())
        ::EndPaint(m_hWnd, &m_ps);
}

CClientDC::CClientDC(CWnd* window) : m_hWnd(Afx::HandleOf(window))
{
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* window) : m_hWnd(Afx::HandleOf(window))
{
    Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}
