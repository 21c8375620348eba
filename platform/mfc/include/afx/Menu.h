#pragma once

#include <afx.h>

class CWnd;

/// Owns a menu and destroys it on destruction.
class AFX_API CMenu : public CObject {
    DECLARE_DYNAMIC(CMenu)

    ~CMenu() override { DestroyMenu(); }

    static CMenu* FromHandle(HMENU handle);
    operator HMENU() const { return m_hMenu; }
    /// May be called on a null pointer.
    HMENU GetSafeHmenu() const;

    BOOL Attach(HMENU handle);
    HMENU Detach() { return std::exchange(m_hMenu, nullptr); }
    BOOL CreateMenu() { return !m_hMenu && Attach(::CreateMenu()); }
    BOOL CreatePopupMenu() { return !m_hMenu && Attach(::CreatePopupMenu()); }
    BOOL LoadMenu(UINT resourceId);
    BOOL DestroyMenu() { return m_hMenu && ::DestroyMenu(Detach()); }

    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const wchar_t* text = nullptr)
    {
        return ::AppendMenu(m_hMenu, flags, id, text);
    }
    BOOL InsertMenu(UINT item, UINT flags, UINT_PTR id = 0, const wchar_t* text = nullptr)
    {
        return ::InsertMenu(m_hMenu, item, flags, id, text);
    }
    BOOL DeleteMenu(UINT item, UINT flags) { return ::DeleteMenu(m_hMenu, item, flags); }
    BOOL RemoveMenu(UINT item, UINT flags) { return ::RemoveMenu(m_hMenu, item, flags); }
    UINT EnableMenuItem(UINT item, UINT flags)
    {
        return static_cast<UINT>(::EnableMenuItem(m_hMenu, item, flags));
    }
    UINT CheckMenuItem(UINT item, UINT flags) { return ::CheckMenuItem(m_hMenu, item, flags); }

    int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
    /// 0 for a separator, UINT(-1) for a sub-menu.
    UINT GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }
    UINT GetMenuState(UINT item, UINT flags) const { return ::GetMenuState(m_hMenu, item, flags); }
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    CMenu* GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }

    /// While it runs, this menu is the thread's m_hTrackingMenu.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* reserved = nullptr);

    HMENU m_hMenu = nullptr;
};
