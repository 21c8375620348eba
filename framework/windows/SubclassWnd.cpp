#include <mirel/SubclassWnd.h>

#include <utility>

namespace {

WNDPROC ReplaceProcedure(HWND window, WNDPROC procedure)
{
    return reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

/// Makes a message the framework's current one, so that CWnd::Default works inside a hook.
class CurrentMessageScope {
public:
    CurrentMessageScope(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        m_current.hwnd = window;
        m_current.message = message;
        m_current.wParam = wParam;
        m_current.lParam = lParam;
    }
    ~CurrentMessageScope() { m_current = m_outer; }
    CurrentMessageScope(const CurrentMessageScope&) = delete;
    CurrentMessageScope& operator=(const CurrentMessageScope&) = delete;

private:
    MSG& m_current = AfxGetThreadState()->m_lastSentMsg;
    MSG m_outer = m_current;
};

}  // namespace

/// A message in the hands of one hook. It remembers where the hook sat when the message came, so that the
/// message finds its way on whatever has become of the hook and its neighbours since.
class CSubclassWnd::Delivery {
public:
    explicit Delivery(const CSubclassWnd& hook)
        : m_hook(&hook), m_window(hook.m_hWnd), m_savedProc(hook.m_savedProc), m_serial(hook.m_serial),
          m_outer(std::exchange(Innermost(), this))
    {}
    ~Delivery() { Innermost() = m_outer; }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

    static LRESULT To(CSubclassWnd& hook, UINT message, WPARAM wParam, LPARAM lParam)
    {
        const Delivery delivery(hook);
        return hook.WindowProc(message, wParam, lParam);
    }

    static const Delivery* UnderWayIn(const CSubclassWnd* hook)
    {
        return Innermost() && Innermost()->m_hook == hook ? Innermost() : nullptr;
    }

    LRESULT PassOn(UINT message, WPARAM wParam, LPARAM lParam) const
    {
        CSubclassWnd* next = GetSubclassWndMap()->FirstHook(m_window);
        while (next && next->m_serial >= m_serial)
            next = next->m_next;
        if (next)
            return To(*next, message, wParam, lParam);
        if (!m_savedProc || !::IsWindow(m_window))
            return 0;
        return ::CallWindowProcW(m_savedProc, m_window, message, wParam, lParam);
    }

private:
    static const Delivery*& Innermost()
    {
        static const Delivery* innermost = nullptr;
        return innermost;
    }

    const CSubclassWnd* m_hook;  // Only ever compared: the hook may be gone.
    HWND m_window;
    WNDPROC m_savedProc;
    std::uint64_t m_serial;
    const Delivery* m_outer;
};

IMPLEMENT_DYNAMIC(CSubclassWnd, CObject)

CSubclassWnd::~CSubclassWnd()
{
    Unhook();
}

int CSubclassWnd::Hook(HWND window)
{
    Unhook();
    if (window)
        GetSubclassWndMap()->AddHook(window, this);
    return 1;
}

void CSubclassWnd::Unhook()
{
    if (m_hWnd)
        GetSubclassWndMap()->RemoveHook(this);
}

LRESULT CSubclassWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const Delivery* delivery = Delivery::UnderWayIn(this))
        return delivery->PassOn(message, wParam, lParam);
    return Delivery(*this).PassOn(message, wParam, lParam);
}

CSubclassWndMap::~CSubclassWndMap()
{
    while (POSITION position = GetStartPosition()) {
        void* window = nullptr;
        void* hook = nullptr;
        GetNextAssoc(position, window, hook);
        RemoveHook(static_cast<CSubclassWnd*>(hook));
    }
}

void CSubclassWndMap::AddHook(HWND window, CSubclassWnd* hook)
{
    CSubclassWnd* const earlier = FirstHook(window);
    SetAt(window, hook);
    hook->m_hWnd = window;
    hook->m_next = earlier;
    hook->m_serial = ++m_lastSerial;
    hook->m_savedProc = earlier ? earlier->m_savedProc : ReplaceProcedure(window, SubclassWndProc);
}

void CSubclassWndMap::RemoveHook(CSubclassWnd* hook)
{
    const HWND window = std::exchange(hook->m_hWnd, nullptr);
    const WNDPROC savedProc = std::exchange(hook->m_savedProc, nullptr);
    CSubclassWnd* const next = std::exchange(hook->m_next, nullptr);

    CSubclassWnd* later = FirstHook(window);
    if (later != hook) {
        while (later && later->m_next != hook)
            later = later->m_next;
        if (later)
            later->m_next = next;
    } else if (next) {
        SetAt(window, next);
    } else {
        RemoveKey(window);
        ReplaceProcedure(window, savedProc);
    }
}

CSubclassWnd* CSubclassWndMap::FirstHook(HWND window) const
{
    void* hook = nullptr;
    return Lookup(window, hook) ? static_cast<CSubclassWnd*>(hook) : nullptr;
}

LRESULT CSubclassWndMap::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const
{
    CSubclassWnd* const first = FirstHook(window);
    if (!first)
        return ::DefWindowProcW(window, message, wParam, lParam);
    if (message != WM_NCDESTROY)
        return CSubclassWnd::Delivery::To(*first, message, wParam, lParam);

    const WNDPROC savedProc = first->m_savedProc;
    while (CSubclassWnd* hook = FirstHook(window))
        hook->Unhook();
    return ::CallWindowProcW(savedProc, window, message, wParam, lParam);
}

CSubclassWndMap* GetSubclassWndMap()
{
    static CSubclassWndMap map;
    return &map;
}

LRESULT CALLBACK SubclassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const CurrentMessageScope current(window, message, wParam, lParam);
    return GetSubclassWndMap()->Dispatch(window, message, wParam, lParam);
}
