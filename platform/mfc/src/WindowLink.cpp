#include "WindowLink.h"

#include "DropSink.h"
#include "Immortal.h"
#include "Lock.h"
#include "ScopedValue.h"
#include "TargetWatch.h"

#include <afx/App.h>

#include <mutex>

namespace Afx {
namespace {

class LinkTable {
public:
    std::shared_ptr<WindowLink> Find(HWND handle)
    {
        const std::scoped_lock guard(m_lock);
        const auto found = m_links.find(handle);
        return found == m_links.end() ? nullptr : found->second;
    }

    WindowLink& Add(HWND handle)
    {
        const std::scoped_lock guard(m_lock);
        return *(m_links[handle] = std::make_shared<WindowLink>(handle));
    }

    void Remove(HWND handle)
    {
        const std::scoped_lock guard(m_lock);
        m_links.erase(handle);
    }

private:
    Lock m_lock;
    std::unordered_map<HWND, std::shared_ptr<WindowLink>> m_links;
};

LinkTable& Links()
{
    return Immortal<LinkTable>();
}

/// An object that waits for its window.
struct Creation {
    CWnd& window;
    TargetWatch alive;
    HHOOK hook = nullptr;
    std::shared_ptr<WindowLink> link{};

    ~Creation() { Unhook(); }

    void Unhook()
    {
        if (hook)
            ::UnhookWindowsHookEx(std::exchange(hook, nullptr));
    }
};

thread_local Creation* pendingCreation = nullptr;

/// Windows may slip a thread's input-method window in ahead of the one that was asked for.
bool IsInputMethodWindow(HWND handle)
{
    return (::GetClassLongPtr(handle, GCL_STYLE) & CS_IME) != 0;
}

}  // namespace

CWnd* WindowLink::FindObject(HWND handle)
{
    const auto link = Links().Find(handle);
    return link ? link->m_window : nullptr;
}

bool WindowLink::Attach(CWnd& window, HWND handle)
{
    if (window.m_hWnd || !::IsWindow(handle) || FindObject(handle))
        return false;
    window.m_hWnd = handle;
    window.m_link = &Links().Add(handle);
    window.m_link->m_window = &window;
    window.m_link->m_original = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtr(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
    return true;
}

void WindowLink::Detach(CWnd& window)
{
    window.m_hWnd = nullptr;
    WindowLink* const link = std::exchange(window.m_link, nullptr);
    if (!link)
        return;
    link->m_window = nullptr;
    if (link->RestoreProcedure())
        Links().Remove(link->m_handle);
}

bool WindowLink::RestoreProcedure()
{
    if (!m_original)
        return true;
    if (::GetWindowLongPtr(m_handle, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&Procedure))
        return false;
    ::SetWindowLongPtr(m_handle, GWLP_WNDPROC,
                       reinterpret_cast<LONG_PTR>(std::exchange(m_original, nullptr)));
    return true;
}

bool WindowLink::Create(CWnd& window, const std::function<HWND()>& createWindow)
{
    Creation creation{window, TargetWatch(window)};
    const ScopedValue pending(pendingCreation, &creation);
    creation.hook = ::SetWindowsHookEx(WH_CBT, &CreationHook, nullptr, ::GetCurrentThreadId());
    const bool created = creation.hook && createWindow();
    creation.Unhook();

    if (!creation.link) {
        if (creation.alive)
            window.PostNcDestroy();
        return false;
    }
    if (created && creation.link->m_window)
        return true;
    // A window that was vetoed early vanishes without WM_NCDESTROY.
    if (!::IsWindow(creation.link->m_handle))
        creation.link->Finish();
    return false;
}

LRESULT CALLBACK WindowLink::CreationHook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto handle = reinterpret_cast<HWND>(wParam);
    Creation* const creation = pendingCreation;
    const bool isAwaited = code == HCBT_CREATEWND && creation && !creation->link && creation->alive &&
                           !IsInputMethodWindow(handle);
    if (!isAwaited || !Attach(creation->window, handle))
        return ::CallNextHookEx(nullptr, code, wParam, lParam);

    creation->link = Links().Find(handle);
    const LRESULT veto = ::CallNextHookEx(nullptr, code, wParam, lParam);
    creation->Unhook();
    return veto;
}

LRESULT CALLBACK WindowLink::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto link = Links().Find(handle);
    if (!link)
        return ::DefWindowProc(handle, message, wParam, lParam);
    // A child that destroys its parent from its own WM_DESTROY is sent that message again.
    if (message == WM_DESTROY && std::exchange(link->m_destroying, true))
        return 0;

    const ScopedValue current(AfxGetThreadState()->m_lastSentMsg,
                              MSG{handle, message, wParam, lParam, 0, {}});
    const LRESULT result = link->Deliver(message, wParam, lParam);
    if (message == WM_NCDESTROY)
        link->Finish();
    return result;
}

LRESULT WindowLink::Deliver(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY)
        m_destroying = true;
    if (!m_window)
        return CallOriginal(message, wParam, lParam);
    try {
        return m_window->WindowProc(message, wParam, lParam);
    } catch (CException* exception) {  // NOLINT(*-throw-by-value-catch-by-reference)
        // It cannot travel through the system's frames, so the message fails instead.
        exception->Delete();
        ::OutputDebugString(L"A window message failed with an uncaught CException.\n");
        if (message == WM_PAINT)
            ::ValidateRect(m_handle, nullptr);
        return message == WM_CREATE ? -1 : 0;
    }
}

LRESULT WindowLink::CallOriginal(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_original ? ::CallWindowProc(m_original, m_handle, message, wParam, lParam)
                      : ::DefWindowProc(m_handle, message, wParam, lParam);
}

void WindowLink::Finish()
{
    RevokeDropTargetOf(m_handle);
    CWnd* const window = m_window;
    if (window)
        Detach(*window);
    Links().Remove(m_handle);
    if (!window)
        return;
    ForgetMainWindow(*window);
    window->PostNcDestroy();
}

void WindowLink::ForgetMainWindow(const CWnd& window)
{
    CWinThread* const thread = AfxGetThread();
    if (!thread || thread->m_pMainWnd != &window)
        return;
    thread->m_pMainWnd = nullptr;
    if (thread->m_quitsWithMainWindow)
        ::PostQuitMessage(0);
}

}  // namespace Afx
