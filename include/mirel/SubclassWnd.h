#pragma once

#include <mirel/Export.h>
#include <mirel/LifeWatch.h>

#include <afxwin.h>

#include <cstdint>

/// The window procedure of every hooked window.
MIREL_API LRESULT CALLBACK SubclassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// A hook that sees the messages of somebody else's window before that window does. Several hooks can sit on
/// one window; the latest sees each message first. Destroying the window unhooks them all, and none of them
/// sees WM_NCDESTROY. Use hooks on the thread that owns the window.
///
/// While it handles a message, a hook may unhook or delete any hook, itself included, or destroy the window.
/// An override that goes on after such a call-out watches itself with a Tarn::Mirel::LifeWatch.
class MIREL_API CSubclassWnd : public CObject, public Tarn::Mirel::Watchable {
    DECLARE_DYNAMIC(CSubclassWnd)

public:
    CSubclassWnd() = default;
    ~CSubclassWnd() override;

    /// Leaves the present window, if any, and hooks `window` unless it is null. Always returns 1.
    int Hook(HWND window);
    /// The last hook to leave a window puts back the procedure that the first one found.
    void Unhook();

    /// Null while not hooked.
    HWND GetHookedWindow() const { return m_hWnd; }

    /// Override it to see the messages, and call this one to pass a message on to the earlier hooks and the
    /// window. That still works after the hook has unhooked itself; for a window that has been destroyed in
    /// the meantime it gives 0.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    HWND m_hWnd = nullptr;

private:
    friend class CSubclassWndMap;
    class Delivery;

    WNDPROC m_savedProc = nullptr;
    CSubclassWnd* m_next = nullptr;
    std::uint64_t m_serial = 0;  // Counts up with each hooking, so it falls along a chain.
};

/// Maps each hooked window to its latest hook. CSubclassWnd keeps it; hosts have no need to change it.
class MIREL_API CSubclassWndMap : public CMapPtrToPtr {
public:
    CSubclassWndMap() = default;
    /// Unhooks what is left.
    ~CSubclassWndMap() override;

    void AddHook(HWND window, CSubclassWnd* hook);
    void RemoveHook(CSubclassWnd* hook);

    /// The hook that sees the window's messages first; null when it has none.
    CSubclassWnd* FirstHook(HWND window) const;
    /// Sends a message down the window's hooks.
    LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const;

private:
    std::uint64_t m_lastSerial = 0;
};

/// The one map of the process.
MIREL_API CSubclassWndMap* GetSubclassWndMap();
