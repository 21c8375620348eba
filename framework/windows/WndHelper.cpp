#include <mirel/WndHelper.h>

#include <versionhelpers.h>

#include <cstddef>

namespace Tarn::Mirel {
namespace {

enum Direction { ToNonClient = -1, ToScreen = 1 };

void Offset(RECT& rect, int dx, int dy)
{
    ::OffsetRect(&rect, dx, dy);
}

void Offset(POINT& point, int dx, int dy)
{
    point = {point.x + dx, point.y + dy};
}

template <class Shape>
int OffsetByCorner(HWND window, Shape* shape, Direction direction)
{
    RECT frame{};
    if (!window || !shape || !::GetWindowRect(window, &frame))
        return 0;
    Offset(*shape, direction * frame.left, direction * frame.top);
    return 1;
}

int GetWorkArea(HMONITOR monitor, RECT& rect)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!monitor || !::GetMonitorInfoW(monitor, &info))
        return 0;
    rect = info.rcWork;
    return 1;
}

}  // namespace

int WndHelper::RegWndClass(const wchar_t* name, HBRUSH brush, HCURSOR cursor, LONG style)
{
    const HINSTANCE instance = AfxGetInstanceHandle();
    if (WNDCLASSW existing{}; ::GetClassInfoW(instance, name, &existing))
        return 0;

    WNDCLASSW windowClass{};
    windowClass.style = static_cast<UINT>(style);
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hCursor = cursor;
    windowClass.hbrBackground = brush;
    windowClass.lpszClassName = name;
    const int registered = AfxRegisterClass(&windowClass);
    if (!registered)
        AfxThrowResourceException();
    return registered;
}

int WndHelper::IsStyle(CWnd* wnd, DWORD bits)
{
    return wnd->GetSafeHwnd() && (wnd->GetStyle() & bits) == bits;
}

std::int64_t WndHelper::SendNotifyMessageW(CWnd* wnd, NMHDR* header)
{
    const HWND parent = ::GetParent(wnd->GetSafeHwnd());
    if (!parent || !header)
        return 0;
    return ::SendMessageW(parent, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
}

int WndHelper::GetNonClientMetrics(NONCLIENTMETRICSW* metrics)
{
    if (!metrics)
        return 0;
    // Older systems refuse a size that includes the last field.
    metrics->cbSize =
        ::IsWindowsVistaOrGreater() ? sizeof *metrics : offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth);
    return ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics->cbSize, metrics, 0);
}

int WndHelper::GetDesktopRect(HWND window, RECT& rect)
{
    return GetWorkArea(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), rect);
}

void WndHelper::GetDesktopRect(const POINT& point, RECT& rect)
{
    rect = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    if (!::PtInRect(&rect, point))
        GetWorkArea(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), rect);
}

void WndHelper::GetDesktopRect(int x, int y, RECT& rect)
{
    GetDesktopRect(POINT{x, y}, rect);
}

int WndHelper::ScreenToNonClient(HWND window, RECT* rect)
{
    return OffsetByCorner(window, rect, ToNonClient);
}

int WndHelper::ScreenToNonClient(HWND window, POINT* point)
{
    return OffsetByCorner(window, point, ToNonClient);
}

int WndHelper::ScreenToNonClient(CWnd* wnd, RECT* rect)
{
    return OffsetByCorner(wnd->GetSafeHwnd(), rect, ToNonClient);
}

int WndHelper::ScreenToNonClient(CWnd* wnd, POINT* point)
{
    return OffsetByCorner(wnd->GetSafeHwnd(), point, ToNonClient);
}

int WndHelper::NonClientToScreen(HWND window, RECT* rect)
{
    return OffsetByCorner(window, rect, ToScreen);
}

int WndHelper::NonClientToScreen(HWND window, POINT* point)
{
    return OffsetByCorner(window, point, ToScreen);
}

int WndHelper::NonClientToScreen(CWnd* wnd, RECT* rect)
{
    return OffsetByCorner(wnd->GetSafeHwnd(), rect, ToScreen);
}

int WndHelper::NonClientToScreen(CWnd* wnd, POINT* point)
{
    return OffsetByCorner(wnd->GetSafeHwnd(), point, ToScreen);
}

}  // namespace Tarn::Mirel
