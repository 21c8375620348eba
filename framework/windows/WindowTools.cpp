#include "framework/windows/WindowTools.h"

#include <mirel/WndHelper.h>

#include <algorithm>

namespace Tarn::Mirel {
namespace {

constexpr UINT SeparatorId = 0;
constexpr UINT SubMenuId = static_cast<UINT>(-1);

CMenu* FindParentMenu(const CWnd& window, CMenu& popup)
{
    if (AfxGetThreadState()->m_hTrackingMenu == popup.m_hMenu)
        return &popup;
    const HMENU bar = ::GetMenu(window.GetSafeHwnd());
    for (int position = 0; position < ::GetMenuItemCount(bar); ++position) {
        if (::GetSubMenu(bar, position) == popup.m_hMenu)
            return CMenu::FromHandle(bar);
    }
    return nullptr;
}

/// False for an item that has no command to update.
bool UpdateItem(CWnd& window, CCmdUI& item)
{
    const int position = static_cast<int>(item.m_nIndex);
    item.m_nID = item.m_pMenu->GetMenuItemID(position);
    item.m_pSubMenu = item.m_nID == SubMenuId ? item.m_pMenu->GetSubMenu(position) : nullptr;
    if (item.m_pSubMenu)
        item.m_nID = item.m_pSubMenu->GetMenuItemID(0);
    if (item.m_nID == SeparatorId || item.m_nID == SubMenuId)
        return false;
    item.DoUpdate(&window, item.m_pSubMenu != nullptr);
    return true;
}

WPARAM HeldMouseKeys()
{
    constexpr std::pair<int, WPARAM> Keys[] = {{VK_LBUTTON, MK_LBUTTON},
                                               {VK_RBUTTON, MK_RBUTTON},
                                               {VK_MBUTTON, MK_MBUTTON},
                                               {VK_SHIFT, MK_SHIFT},
                                               {VK_CONTROL, MK_CONTROL}};
    WPARAM held = 0;
    for (const auto& [key, flag] : Keys)
        held |= ::GetKeyState(key) < 0 ? flag : 0;
    return held;
}

void PostPointerPosition()
{
    // Not the cursor's present position: input that lies before that may still be waiting.
    const auto onScreen = static_cast<LPARAM>(::GetMessagePos());
    CPoint point(onScreen);
    const HWND window = ::WindowFromPoint(point);
    if (::GetCapture() || ::GetWindowThreadProcessId(window, nullptr) != ::GetCurrentThreadId())
        return;

    CRect client;
    ::GetClientRect(window, &client);
    ::ScreenToClient(window, &point);
    if (client.PtInRect(point))
        ::PostMessageW(window, WM_MOUSEMOVE, HeldMouseKeys(), MAKELPARAM(point.x, point.y));
    else
        ::PostMessageW(window, WM_NCMOUSEMOVE, ::DefWindowProcW(window, WM_NCHITTEST, 0, onScreen), onScreen);
}

}  // namespace

void RegisterSkinnedClass(const wchar_t* name)
{
    WndHelper::RegWndClass(name, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                           ::LoadCursorW(nullptr, IDC_ARROW), CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS);
}

void ExcludeChildren(CDC& dc, HWND parent)
{
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child))
            continue;
        RECT rect{};
        ::GetWindowRect(child, &rect);
        ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
        dc.ExcludeClipRect(&rect);
    }
}

CPoint CursorPosition()
{
    CPoint cursor(0, 0);
    ::GetCursorPos(&cursor);
    return cursor;
}

void ReleaseCaptureOf(HWND window)
{
    if (!window || ::GetCapture() != window)
        return;
    ::ReleaseCapture();
    PostPointerPosition();
}

int ScrollTarget(const SCROLLINFO& bar, UINT code, UINT thumbPosition, int line)
{
    const int page = static_cast<int>(bar.nPage);
    switch (code) {
    case SB_LINEUP: return bar.nPos - line;
    case SB_LINEDOWN: return bar.nPos + line;
    case SB_PAGEUP: return bar.nPos - page;
    case SB_PAGEDOWN: return bar.nPos + page;
    // The framework may have widened the 16 bits with their sign.
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return LOWORD(thumbPosition);
    default: return bar.nPos;
    }
}

void UpdateMenuItems(CWnd& window, const LifeWatch& windowLife, CMenu* menu)
{
    if (!menu)
        return;
    const HMENU handle = menu->m_hMenu;
    CCmdUI item;
    item.m_pMenu = menu;
    item.m_pParentMenu = FindParentMenu(window, *menu);

    int count = ::GetMenuItemCount(handle);
    for (int position = 0; windowLife && position < count; ++position) {
        item.m_nIndex = position;
        item.m_nIndexMax = count;
        if (!UpdateItem(window, item))
            continue;

        const int removed = count - ::GetMenuItemCount(handle);
        count -= removed;
        if (removed <= 0)
            continue;
        position = std::max(position - removed, -1);
        while (position + 1 < count && ::GetMenuItemID(handle, position + 1) == item.m_nID)
            ++position;
    }
}

RedrawPause::RedrawPause(HWND window)
{
    if (!window || !(::GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE))
        return;
    m_paused = window;
    ::SendMessageW(window, WM_SETREDRAW, FALSE, 0);
}

RedrawPause::~RedrawPause()
{
    if (m_paused && ::IsWindow(m_paused))
        ::SendMessageW(m_paused, WM_SETREDRAW, TRUE, 0);
}

}  // namespace Tarn::Mirel
