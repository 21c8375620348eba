#pragma once

#include <afx.h>

class CDC;
class CWnd;

// FromHandle, here and in CMenu, returns a wrapper that the layer owns and that does not own the handle.
// It stands for the handle as long as the handle exists.

/// Owns a GDI object and deletes it on destruction. Creating or attaching fails while it holds one.
class AFX_API CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)

    ~CGdiObject() override { DeleteObject(); }

    operator HGDIOBJ() const { return m_hObject; }
    /// May be called on a null pointer.
    HGDIOBJ GetSafeHandle() const;

    BOOL Attach(HGDIOBJ handle);
    HGDIOBJ Detach() { return std::exchange(m_hObject, nullptr); }
    BOOL DeleteObject() { return m_hObject && ::DeleteObject(Detach()); }
    int GetObject(int size, void* description) const { return ::GetObject(m_hObject, size, description); }

    HGDIOBJ m_hObject = nullptr;

protected:
    /// Attaches a handle that was just made, or deletes it.
    BOOL Adopt(HGDIOBJ handle);
    /// For the constructors that create: throws a CResourceException* on failure.
    static void Require(BOOL created);
};

class AFX_API CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)

    static CBitmap* FromHandle(HBITMAP handle);
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }

    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    int GetBitmap(BITMAP* description) const { return GetObject(sizeof(BITMAP), description); }
};

class AFX_API CBrush : public CGdiObject {
    DECLARE_DYNAMIC(CBrush)

    CBrush() = default;
    explicit CBrush(COLORREF color) { Require(CreateSolidBrush(color)); }

    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }

    BOOL CreateSolidBrush(COLORREF color) { return Adopt(::CreateSolidBrush(color)); }
};

class AFX_API CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)

    static CFont* FromHandle(HFONT handle);
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }

    BOOL CreateFontIndirect(const LOGFONT* description) { return Adopt(::CreateFontIndirect(description)); }
    int GetLogFont(LOGFONT* description) const { return GetObject(sizeof(LOGFONT), description); }
};

class AFX_API CRgn : public CGdiObject {
    DECLARE_DYNAMIC(CRgn)

    operator HRGN() const { return static_cast<HRGN>(m_hObject); }

    BOOL CreateRectRgn(int l, int t, int r, int b) { return Adopt(::CreateRectRgn(l, t, r, b)); }
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode)
    {
        return Adopt(::CreatePolygonRgn(points, count, fillMode));
    }
    BOOL PtInRegion(POINT point) const { return ::PtInRegion(*this, point.x, point.y); }
};

/// Owns a device context and deletes it on destruction.
class AFX_API CDC : public CObject {
    DECLARE_DYNAMIC(CDC)

    ~CDC() override { DeleteDC(); }

    static CDC* FromHandle(HDC handle);
    operator HDC() const { return m_hDC; }
    /// May be called on a null pointer.
    HDC GetSafeHdc() const;

    BOOL Attach(HDC handle);
    HDC Detach() { return std::exchange(m_hDC, nullptr); }
    /// A null `dc` stands for the screen.
    BOOL CreateCompatibleDC(CDC* dc)
    {
        return !m_hDC && Attach(::CreateCompatibleDC(dc ? dc->m_hDC : nullptr));
    }
    BOOL DeleteDC() { return m_hDC && ::DeleteDC(Detach()); }
    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
    int SaveDC() { return ::SaveDC(m_hDC); }
    BOOL RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }

    // Selection. The result wraps the handle that was selected before; it is not the object that owns it.
    CFont* SelectObject(CFont* font) { return CFont::FromHandle(Select<HFONT>(font)); }
    CBitmap* SelectObject(CBitmap* bitmap) { return CBitmap::FromHandle(Select<HBITMAP>(bitmap)); }

    // Attributes. Each setter returns the value it replaced.
    COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
    COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    int SetStretchBltMode(int mode) { return ::SetStretchBltMode(m_hDC, mode); }

    // Clipping
    int ExcludeClipRect(int l, int t, int r, int b) { return ::ExcludeClipRect(m_hDC, l, t, r, b); }
    int ExcludeClipRect(const RECT* r) { return ExcludeClipRect(r->left, r->top, r->right, r->bottom); }
    int IntersectClipRect(int l, int t, int r, int b) { return ::IntersectClipRect(m_hDC, l, t, r, b); }
    int IntersectClipRect(const RECT* r) { return IntersectClipRect(r->left, r->top, r->right, r->bottom); }

    /// Leaves `color` behind as the background colour.
    void FillSolidRect(const RECT* rect, COLORREF color);
    void FillSolidRect(int x, int y, int width, int height, COLORREF color)
    {
        FillSolidRect(CRect(x, y, x + width, y + height), color);
    }

    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop)
    {
        return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, rop);
    }

    // Text
    int DrawText(const wchar_t* text, int length, RECT* rect, UINT format)
    {
        return ::DrawText(m_hDC, text, length, rect, format);
    }
    CSize GetTextExtent(const wchar_t* text, int length) const;
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const { return ::GetTextMetrics(m_hDC, metrics); }

    HDC m_hDC = nullptr;

private:
    template <class Handle>
    Handle Select(const CGdiObject* object)
    {
        return static_cast<Handle>(::SelectObject(m_hDC, object ? object->m_hObject : nullptr));
    }
};

/// The device context of a WM_PAINT handler: it begins and ends the painting.
class AFX_API CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)

    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

protected:
    HWND m_hWnd;
};

/// The client area of a window, or the screen for a null window.
class AFX_API CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)

    explicit CClientDC(CWnd* window);
    ~CClientDC() override;

protected:
    HWND m_hWnd;
};

/// A whole window with its frame, or the screen for a null window.
class AFX_API CWindowDC : public CDC {
    DECLARE_DYNAMIC(CWindowDC)

    explicit CWindowDC(CWnd* window);
    ~CWindowDC() override;

protected:
    HWND m_hWnd;
};
