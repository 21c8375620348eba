#pragma once

#include <mirel/Export.h>

#include <afxwin.h>

#include <cstdint>

namespace Tarn::Mirel {

/// Window classes, notifications, monitors and frame coordinates.
class MIREL_API WndHelper {
public:
    WndHelper() = delete;

    /// Registers a window class with the default window procedure and no icon, for the host's instance.
    /// Returns 0 and changes nothing when the class exists. Throws CResourceException* when it cannot be
    /// registered.
    static int RegWndClass(const wchar_t* name, HBRUSH brush, HCURSOR cursor, LONG style);

    /// Whether every one of the bits is set in the window's style.
    static int IsStyle(CWnd* wnd, DWORD bits);

    /// Sends WM_NOTIFY to the window's parent, with the header as the caller filled it, and returns the
    /// parent's answer; 0 without a window or a parent. The parent's handler may destroy the sender.
    static std::int64_t SendNotifyMessageW(CWnd* wnd, NMHDR* header);

    /// Sets cbSize itself.
    static int GetNonClientMetrics(NONCLIENTMETRICSW* metrics);

    /// The work area of the monitor nearest to the window. Returns 0 and leaves `rect` alone without one.
    static int GetDesktopRect(HWND window, RECT& rect);
    /// For a point on the primary screen that whole screen, task bar included; for any other point the work
    /// area of the nearest monitor.
    static void GetDesktopRect(const POINT& point, RECT& rect);
    static void GetDesktopRect(int x, int y, RECT& rect);

    /// From screen coordinates to those of frame widgets, which count from the window's top-left corner.
    /// Return 0 and change nothing without a window or a pointer.
    static int ScreenToNonClient(HWND window, RECT* rect);
    static int ScreenToNonClient(HWND window, POINT* point);
    static int ScreenToNonClient(CWnd* wnd, RECT* rect);
    static int ScreenToNonClient(CWnd* wnd, POINT* point);

    /// The reverse of ScreenToNonClient.
    static int NonClientToScreen(HWND window, RECT* rect);
    static int NonClientToScreen(HWND window, POINT* point);
    static int NonClientToScreen(CWnd* wnd, RECT* rect);
    static int NonClientToScreen(CWnd* wnd, POINT* point);
};

}  // namespace Tarn::Mirel
