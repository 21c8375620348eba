#pragma once

#include <afx/CmdTarget.h>
#include <afx/Gdi.h>
#include <afx/Menu.h>

class CDataExchange;
class CScrollBar;

namespace Afx {

class WindowLink;

// The handle of a wrapper that may be missing.
inline HWND HandleOf(const CWnd* window);
inline HDC HandleOf(const CDC* dc)
{
    return dc ? dc->m_hDC : nullptr;
}
inline HGDIOBJ HandleOf(const CGdiObject* object)
{
    return object ? object->m_hObject : nullptr;
}

}  // namespace Afx

/// A window. The object is attached before the window's first message and detached after its last.
///
/// A handler may destroy the window or delete the object; the layer touches neither afterwards. Deleting
/// the object destroys a window that is still attached, without calling handlers or PostNcDestroy.
class AFX_API CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)

    CWnd() = default;
    ~CWnd() override;

    /// The attached object, or else a wrapper that the layer owns and that stands for the window as long as
    /// the window exists. Null for a null handle.
    static CWnd* FromHandle(HWND handle);
    /// The attached object or null.
    static CWnd* FromHandlePermanent(HWND handle);
    operator HWND() const { return m_hWnd; }
    /// May be called on a null pointer.
    HWND GetSafeHwnd() const;

    /// Creates a child window; a null class name gives a plain one.
    BOOL Create(const wchar_t* className, const wchar_t* title, DWORD style, const RECT& rect, CWnd* parent,
                UINT id);
    /// A failed creation ends with PostNcDestroy too. An object that has a window is refused and left alone.
    BOOL CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style, int x, int y,
                  int width, int height, HWND parent, HMENU idOrMenu, void* param = nullptr);
    BOOL CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style,
                  const RECT& rect, CWnd* parent, UINT id, void* param = nullptr);
    virtual BOOL DestroyWindow();
    /// Leaves the window to go on without this object, which hears none of its messages from then on.
    /// Returns the window's handle, null when there is none.
    HWND Detach();

    virtual BOOL PreCreateWindow(CREATESTRUCT& create);
    /// Sees the queued messages of this window and its descendants first; TRUE swallows the message.
    virtual BOOL PreTranslateMessage(MSG*) { return FALSE; }
    /// Runs DoDataExchange: TRUE reads the controls, FALSE fills them.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // Messages
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessage(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return m_hWnd && ::PostMessage(m_hWnd, message, wParam, lParam);
    }
    BOOL IsDialogMessage(MSG* message) { return ::IsDialogMessage(m_hWnd, message); }
    UINT_PTR SetTimer(UINT_PTR id, UINT milliseconds, TIMERPROC callback)
    {
        return m_hWnd ? ::SetTimer(m_hWnd, id, milliseconds, callback) : 0;
    }
    BOOL KillTimer(UINT_PTR id) { return m_hWnd && ::KillTimer(m_hWnd, id); }

    // Style, text and font
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE)); }
    DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_EXSTYLE)); }
    /// FALSE when nothing changed. Nonzero `flags` are passed to SetWindowPos after the change.
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    int SetDlgCtrlID(int id) { return static_cast<int>(::SetWindowLongPtr(m_hWnd, GWLP_ID, id)); }
    void SetWindowText(const wchar_t* text) { ::SetWindowText(m_hWnd, text); }
    int GetWindowText(wchar_t* buffer, int size) const { return ::GetWindowText(m_hWnd, buffer, size); }
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }
    void SetFont(CFont* font, BOOL redraw = TRUE)
    {
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(Afx::HandleOf(font)), redraw);
    }
    CFont* GetFont() const { return CFont::FromHandle(Send<HFONT>(WM_GETFONT)); }
    HICON SetIcon(HICON icon, BOOL big) { return Send<HICON>(WM_SETICON, big, icon); }

    // Position
    void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
    void GetWindowRect(RECT* rect) const { ::GetWindowRect(m_hWnd, rect); }
    void ClientToScreen(POINT* point) const { ::ClientToScreen(m_hWnd, point); }
    void ClientToScreen(RECT* rect) const { MapRect(m_hWnd, HWND_DESKTOP, rect); }
    void ScreenToClient(POINT* point) const { ::ScreenToClient(m_hWnd, point); }
    void ScreenToClient(RECT* rect) const { MapRect(HWND_DESKTOP, m_hWnd, rect); }
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE)
    {
        ::MoveWindow(m_hWnd, x, y, width, height, repaint);
    }
    void MoveWindow(const RECT* r, BOOL repaint = TRUE)
    {
        MoveWindow(r->left, r->top, r->right - r->left, r->bottom - r->top, repaint);
    }
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags)
    {
        return ::SetWindowPos(m_hWnd, Afx::HandleOf(insertAfter), x, y, width, height, flags);
    }
    /// Over `other`, or else over the parent or a visible owner, or else on the monitor.
    void CenterWindow(CWnd* other = nullptr);
    int SetWindowRgn(HRGN region, BOOL redraw) { return ::SetWindowRgn(m_hWnd, region, redraw); }
    int GetWindowRgn(HRGN region) const { return ::GetWindowRgn(m_hWnd, region); }

    // State
    BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    BOOL IsZoomed() const { return ::IsZoomed(m_hWnd); }
    CWnd* SetFocus() { return m_hWnd ? FromHandle(::SetFocus(m_hWnd)) : nullptr; }
    CWnd* SetCapture() { return m_hWnd ? FromHandle(::SetCapture(m_hWnd)) : nullptr; }
    CWnd* SetActiveWindow() { return m_hWnd ? FromHandle(::SetActiveWindow(m_hWnd)) : nullptr; }
    BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
    static CWnd* GetFocus() { return FromHandle(::GetFocus()); }
    static CWnd* GetCapture() { return FromHandle(::GetCapture()); }
    static CWnd* GetActiveWindow() { return FromHandle(::GetActiveWindow()); }

    // Relatives
    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    CWnd* SetParent(CWnd* parent) { return FromHandle(::SetParent(m_hWnd, Afx::HandleOf(parent))); }
    CWnd* GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }

    // Painting. Without a window these do nothing, where Windows would repaint the whole desktop.
    void Invalidate(BOOL erase = TRUE) { InvalidateRect(nullptr, erase); }
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE)
    {
        if (m_hWnd)
            ::InvalidateRect(m_hWnd, rect, erase);
    }
    BOOL RedrawWindow(const RECT* rect = nullptr, CRgn* region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE)
    {
        return m_hWnd && ::RedrawWindow(m_hWnd, rect, region ? static_cast<HRGN>(*region) : nullptr, flags);
    }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    BOOL GetUpdateRect(RECT* rect, BOOL erase = FALSE) { return ::GetUpdateRect(m_hWnd, rect, erase); }
    void SetRedraw(BOOL redraw = TRUE) { Send(WM_SETREDRAW, redraw); }

    // Scroll bars. The calls with a SCROLLINFO set its size themselves.
    int GetScrollPos(int bar) const { return ::GetScrollPos(m_hWnd, bar); }
    int SetScrollPos(int bar, int position, BOOL redraw = TRUE)
    {
        return ::SetScrollPos(m_hWnd, bar, position, redraw);
    }
    void SetScrollRange(int bar, int minimum, int maximum, BOOL redraw = TRUE)
    {
        ::SetScrollRange(m_hWnd, bar, minimum, maximum, redraw);
    }
    BOOL GetScrollInfo(int bar, SCROLLINFO* info, UINT mask = SIF_ALL) const;
    BOOL SetScrollInfo(int bar, SCROLLINFO* info, BOOL redraw = TRUE);
    /// The highest position that the thumb can take.
    int GetScrollLimit(int bar) const;

    /// The top of the z-order, for SetWindowPos.
    static const CWnd wndTop;

    HWND m_hWnd = nullptr;

protected:
    /// The message that this thread is handling.
    static const MSG* GetCurrentMessage();
    /// Default processing of the current message with its original arguments.
    /// Does nothing when the window is gone or the message is another window's.
    LRESULT Default();

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    /// These two offer the message to the control that sent it, and then to this window's map.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    /// A message that this control sent to its parent, reflected. TRUE keeps it from the parent.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual void DoDataExchange(CDataExchange*) {}
    /// Called once, after the window's last message or a failed creation. It may delete the object.
    virtual void PostNcDestroy() {}

    /// Asks the control's own ON_WM_CTLCOLOR_REFLECT handler before the default processing.
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT type);

    // These ignore their arguments and call Default, as the handler of any other message does for itself.
    void OnDestroy() { Default(); }
    BOOL OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
    BOOL OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }

    /// SendMessage with the casts done, for the layer's own control classes.
    template <class Result = void, class W = WPARAM, class L = LPARAM>
    Result Send(UINT message, W wParam = 0, L lParam = 0) const
    {
        // Only this kind of cast takes integers and pointers alike.
        return (Result)::SendMessage(m_hWnd, message, (WPARAM)wParam, (LPARAM)lParam);  // NOLINT
    }

private:
    friend class Afx::WindowLink;

    explicit CWnd(HWND zOrder) : m_hWnd(zOrder) {}
    static void MapRect(HWND from, HWND to, RECT* rect)
    {
        ::MapWindowPoints(from, to, reinterpret_cast<POINT*>(rect), 2);
    }
    static bool Reflect(HWND control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    Afx::WindowLink* m_link = nullptr;
};

inline HWND Afx::HandleOf(const CWnd* window)
{
    return window ? window->m_hWnd : nullptr;
}

/// A scroll-bar control. The scroll handlers get a null pointer for a window's own bars.
class AFX_API CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)

    static CScrollBar* FromHandle(HWND handle);
};
