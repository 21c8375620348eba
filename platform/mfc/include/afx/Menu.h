#pragma once

#include <afx.h>

class CWnd;

/// Owns a menu and destroys it on destruction.
class AFX_API CMenu : public CObject {
    DECLARE_DYNAMIC(CMenu)

    ~CMenu() override { DestroyMenu(); }

    static CMenu* FromHandle(HMENU handle);

    BOOL Attach(HMENU handle);
    HMENU Detach() { return std::exchange(m_hMenu, nullptr); }
    BOOL CreatePopupMenu() { return !m_hMenu && Attach(::CreatePopupMenu()); }
    BOOL DestroyMenu() { return m_hMenu && ::DestroyMenu(Detach()); }

    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const wchar_t* text = nullptr)
    {
        return ::AppendMenu(m_hMenu, flags, id, text);
    }
    UINT EnableMenuItem(UINT item, UINT flags)
    {
        return static_cast<UINT>(::EnableMenuItem(m_hMenu, item, flags));
    }

    /// 0 for a separator, UINT(-1) for a sub-menu.
    UINT GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }
    CMenu* GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }

    /// While it runs, this menu is the thread's m_hTrackingMenu.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* reserved = nullptr);

    HMENU m_hMenu = nullptr;
};
