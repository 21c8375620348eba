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

    static CGdiObject* FromHandle(HGDIOBJ handle);
    operator HGDIOBJ() const { return m_hObject; }
    /// May be called on a null pointer.
    HGDIOBJ GetSafeHandle() const;

    BOOL Attach(HGDIOBJ handle);
    HGDIOBJ Detach() { return std::exchange(m_hObject, nullptr); }
    BOOL DeleteObject() { return m_hObject && ::DeleteObject(Detach()); }
    BOOL CreateStockObject(int index) { return Attach(::GetStockObject(index)); }
    int GetObject(int size, void* description) const { return ::GetObject(m_hObject, size, description); }

    HGDIOBJ m_hObject = nullptr;

protected:
    /// Attaches a handle that was just made, or deletes it.
    BOOL Adopt(HGDIOBJ handle);
    /// For the constructors that create: throws a CResourceException* on failure.
    static void Require(BOOL created);
};

class AFX_API CPen : public CGdiObject {
    DECLARE_DYNAMIC(CPen)

    CPen() = default;
    CPen(int style, int width, COLORREF color) { Require(CreatePen(style, width, color)); }

    static CPen* FromHandle(HPEN handle);
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }

    BOOL CreatePen(int style, int width, COLORREF color) { return Adopt(::CreatePen(style, width, color)); }
    int GetLogPen(LOGPEN* description) const { return GetObject(sizeof(LOGPEN), description); }
};

class AFX_API CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)

    static CBitmap* FromHandle(HBITMAP handle);
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }

    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
    {
        return Adopt(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
    }
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    int GetBitmap(BITMAP* description) const { return GetObject(sizeof(BITMAP), description); }
};

class AFX_API CBrush : public CGdiObject {
    DECLARE_DYNAMIC(CBrush)

    CBrush() = default;
    explicit CBrush(COLORREF color) { Require(CreateSolidBrush(color)); }
    CBrush(int hatch, COLORREF color) { Require(CreateHatchBrush(hatch, color)); }

    static CBrush* FromHandle(HBRUSH handle);
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }

    BOOL CreateSolidBrush(COLORREF color) { return Adopt(::CreateSolidBrush(color)); }
    BOOL CreateHatchBrush(int hatch, COLORREF color) { return Adopt(::CreateHatchBrush(hatch, color)); }
    BOOL CreatePatternBrush(CBitmap* pattern) { return Adopt(::CreatePatternBrush(*pattern)); }
    int GetLogBrush(LOGBRUSH* description) const { return GetObject(sizeof(LOGBRUSH), description); }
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

    static CRgn* FromHandle(HRGN handle);
    operator HRGN() const { return static_cast<HRGN>(m_hObject); }

    BOOL CreateRectRgn(int l, int t, int r, int b) { return Adopt(::CreateRectRgn(l, t, r, b)); }
    BOOL CreateRectRgnIndirect(const RECT* rect) { return Adopt(::CreateRectRgnIndirect(rect)); }
    BOOL CreateRoundRectRgn(int l, int t, int r, int b, int cornerWidth, int cornerHeight)
    {
        return Adopt(::CreateRoundRectRgn(l, t, r, b, cornerWidth, cornerHeight));
    }
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode)
    {
        return Adopt(::CreatePolygonRgn(points, count, fillMode));
    }
    int CombineRgn(const CRgn* a, const CRgn* b, int mode)
    {
        return ::CombineRgn(*this, *a, b ? static_cast<HRGN>(*b) : nullptr, mode);
    }
    int OffsetRgn(int dx, int dy) { return ::OffsetRgn(*this, dx, dy); }
    int GetRgnBox(RECT* box) const { return ::GetRgnBox(*this, box); }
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
    HGDIOBJ SelectObject(HGDIOBJ handle) { return ::SelectObject(m_hDC, handle); }
    CPen* SelectObject(CPen* pen) { return CPen::FromHandle(Select<HPEN>(pen)); }
    CBrush* SelectObject(CBrush* brush) { return CBrush::FromHandle(Select<HBRUSH>(brush)); }
    CFont* SelectObject(CFont* font) { return CFont::FromHandle(Select<HFONT>(font)); }
    CBitmap* SelectObject(CBitmap* bitmap) { return CBitmap::FromHandle(Select<HBITMAP>(bitmap)); }
    CGdiObject* SelectObject(CGdiObject* object) { return CGdiObject::FromHandle(Select<HGDIOBJ>(object)); }
    CGdiObject* SelectStockObject(int index)
    {
        return CGdiObject::FromHandle(SelectObject(::GetStockObject(index)));
    }
    CFont* GetCurrentFont() const
    {
        return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT)));
    }

    // Attributes. Each setter returns the value it replaced.
    COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
    COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
    COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
    COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
    int GetBkMode() const { return ::GetBkMode(m_hDC); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    int SetROP2(int mode) { return ::SetROP2(m_hDC, mode); }
    int SetStretchBltMode(int mode) { return ::SetStretchBltMode(m_hDC, mode); }
    int SetMapMode(int mode) { return ::SetMapMode(m_hDC, mode); }
    UINT SetTextAlign(UINT flags) { return ::SetTextAlign(m_hDC, flags); }
    CPoint SetBrushOrg(int x, int y) { return Exchange(::SetBrushOrgEx, x, y); }
    CPoint SetWindowOrg(int x, int y) { return Exchange(::SetWindowOrgEx, x, y); }
    CPoint SetViewportOrg(int x, int y) { return Exchange(::SetViewportOrgEx, x, y); }
    CPoint SetViewportOrg(POINT origin) { return SetViewportOrg(origin.x, origin.y); }
    CPoint OffsetViewportOrg(int dx, int dy) { return Exchange(::OffsetViewportOrgEx, dx, dy); }
    CPoint GetViewportOrg() const;

    // Clipping
    int GetClipBox(RECT* box) const { return ::GetClipBox(m_hDC, box); }
    BOOL RectVisible(const RECT* rect) const { return ::RectVisible(m_hDC, rect); }
    int SelectClipRgn(CRgn* region, int mode = RGN_COPY)
    {
        return ::ExtSelectClipRgn(m_hDC, region ? static_cast<HRGN>(*region) : nullptr, mode);
    }
    int ExcludeClipRect(int l, int t, int r, int b) { return ::ExcludeClipRect(m_hDC, l, t, r, b); }
    int ExcludeClipRect(const RECT* r) { return ExcludeClipRect(r->left, r->top, r->right, r->bottom); }
    int IntersectClipRect(int l, int t, int r, int b) { return ::IntersectClipRect(m_hDC, l, t, r, b); }
    int IntersectClipRect(const RECT* r) { return IntersectClipRect(r->left, r->top, r->right, r->bottom); }

    // Lines and shapes
    CPoint MoveTo(int x, int y) { return Exchange(::MoveToEx, x, y); }
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    BOOL Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
    BOOL Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }
    BOOL Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
    BOOL Rectangle(const RECT* r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
    BOOL RoundRect(const RECT* r, POINT corner)
    {
        return ::RoundRect(m_hDC, r->left, r->top, r->right, r->bottom, corner.x, corner.y);
    }
    BOOL Ellipse(const RECT* r) { return ::Ellipse(m_hDC, r->left, r->top, r->right, r->bottom); }
    void FillRect(const RECT* rect, CBrush* brush) { ::FillRect(m_hDC, rect, *brush); }
    void FrameRect(const RECT* rect, CBrush* brush) { ::FrameRect(m_hDC, rect, *brush); }
    void InvertRect(const RECT* rect) { ::InvertRect(m_hDC, rect); }
    void DrawFocusRect(const RECT* rect) { ::DrawFocusRect(m_hDC, rect); }
    BOOL DrawEdge(RECT* rect, UINT edge, UINT flags) { return ::DrawEdge(m_hDC, rect, edge, flags); }
    BOOL FillRgn(CRgn* region, CBrush* brush) { return ::FillRgn(m_hDC, *region, *brush); }
    BOOL FrameRgn(CRgn* region, CBrush* brush, int width, int height)
    {
        return ::FrameRgn(m_hDC, *region, *brush, width, height);
    }
    /// Leaves `color` behind as the background colour.
    void FillSolidRect(const RECT* rect, COLORREF color);
    void FillSolidRect(int x, int y, int width, int height, COLORREF color)
    {
        FillSolidRect(CRect(x, y, x + width, y + height), color);
    }
    void Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight);

    // Pixels
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }
    COLORREF SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }
    COLORREF SetPixel(POINT point, COLORREF color) { return SetPixel(point.x, point.y, color); }
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop)
    {
        return ::PatBlt(m_hDC, x, y, width, height, rop);
    }
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop)
    {
        return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, rop);
    }
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, DWORD rop)
    {
        return ::StretchBlt(m_hDC, x, y, width, height, *source, sourceX, sourceY, sourceWidth, sourceHeight,
                            rop);
    }
    BOOL AlphaBlend(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, BLENDFUNCTION blend)
    {
        return ::GdiAlphaBlend(m_hDC, x, y, width, height, *source, sourceX, sourceY, sourceWidth,
                               sourceHeight, blend);
    }

    // Text
    int DrawText(const wchar_t* text, int length, RECT* rect, UINT format)
    {
        return ::DrawText(m_hDC, text, length, rect, format);
    }
    int DrawText(const CString& text, RECT* rect, UINT format)
    {
        return DrawText(text, text.GetLength(), rect, format);
    }
    BOOL TextOut(int x, int y, const wchar_t* text, int length)
    {
        return ::TextOut(m_hDC, x, y, text, length);
    }
    BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
    CSize GetTextExtent(const wchar_t* text, int length) const;
    CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const { return ::GetTextMetrics(m_hDC, metrics); }

    // Printing
    int StartDoc(const DOCINFO* info) { return ::StartDoc(m_hDC, info); }
    int StartPage() { return ::StartPage(m_hDC); }
    int EndPage() { return ::EndPage(m_hDC); }
    int EndDoc() { return ::EndDoc(m_hDC); }
    int AbortDoc() { return ::AbortDoc(m_hDC); }
    BOOL IsPrinting() const { return m_bPrinting; }

    HDC m_hDC = nullptr;
    BOOL m_bPrinting = FALSE;

private:
    template <class Handle>
    Handle Select(const CGdiObject* object)
    {
        return static_cast<Handle>(::SelectObject(m_hDC, object ? object->m_hObject : nullptr));
    }

    CPoint Exchange(decltype(::MoveToEx)& set, int x, int y)
    {
        CPoint previous;
        set(m_hDC, x, y, &previous);
        return previous;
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
