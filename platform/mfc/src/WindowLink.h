#pragma once

#include <afx/Wnd.h>

#include <functional>
#include <memory>

namespace Afx {

/// Ties a window to its object. The link outlives the object where it must: under somebody else's subclass
/// our window procedure cannot be taken out, and has to go on passing messages down.
class WindowLink {
public:
    explicit WindowLink(HWND handle) : m_handle(handle) {}

    static CWnd* FindObject(HWND handle);
    static void Detach(CWnd& window);

    /// Calls `createWindow` and attaches the window that it makes before that gets a message.
    /// False when no window came of it, after PostNcDestroy; `window` may be deleted then.
    static bool Create(CWnd& window, const std::function<HWND()>& createWindow);
    /// Tells the application when this was its main window.
    static void ForgetMainWindow(const CWnd& window);

    LRESULT CallOriginal(UINT message, WPARAM wParam, LPARAM lParam) const;
    bool IsBeingDestroyed() const { return m_destroying; }

private:
    /// Routes the messages of a new window to its object.
    static bool Attach(CWnd& window, HWND handle);
    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam);
    LRESULT Deliver(UINT message, WPARAM wParam, LPARAM lParam);
    bool RestoreProcedure();
    void Finish();

    HWND m_handle;
    CWnd* m_window = nullptr;
    /// Null once our window procedure is taken out.
    WNDPROC m_original = nullptr;
    bool m_destroying = false;
};

}  // namespace Afx
