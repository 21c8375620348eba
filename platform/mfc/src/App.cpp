#include "Immortal.h"
#include "Lock.h"

#include <afxdisp.h>
#include <afxwinappex.h>

#include <filesystem>
#include <mutex>
#include <set>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)
IMPLEMENT_DYNAMIC(CWinAppEx, CWinApp)

namespace {

CWinApp* currentApp = nullptr;

std::wstring ExecutableName()
{
    std::wstring path;
    DWORD length = 0;
    do {
        path.resize(path.size() + MAX_PATH);
        length = ::GetModuleFileName(nullptr, path.data(), static_cast<DWORD>(path.size()));
    } while (length == path.size());
    path.resize(length);
    return std::filesystem::path(path).stem().wstring();
}

BOOL OfferToWindows(MSG* message)
{
    const auto mainWindow = [] { return AfxGetThread() ? AfxGetThread()->m_pMainWnd : nullptr; };
    bool mainWindowAsked = false;
    for (HWND handle = message->hwnd; handle && !mainWindowAsked; handle = ::GetParent(handle)) {
        CWnd* const window = CWnd::FromHandlePermanent(handle);
        if (!window)
            continue;
        mainWindowAsked = window == mainWindow();
        if (window->PreTranslateMessage(message) || !::IsWindow(message->hwnd))
            return TRUE;
    }
    // The main window's accelerators work in the thread's other windows too.
    return !mainWindowAsked && mainWindow() && mainWindow()->PreTranslateMessage(message);
}

BOOL DeliverNextMessage()
{
    // A copy of its own, because a handler may pump messages too.
    MSG message{};
    const bool received = ::GetMessage(&message, nullptr, 0, 0) > 0;
    AfxGetThreadState()->m_msgCur = message;
    if (received && !AfxPreTranslateMessage(&message)) {
        ::TranslateMessage(&message);
        ::DispatchMessage(&message);
    }
    return received;
}

int ShowMessageBox(const wchar_t* text, const wchar_t* caption, UINT type)
{
    const HWND mainWindow = Afx::HandleOf(AfxGetMainWnd());
    return ::MessageBox(mainWindow ? ::GetLastActivePopup(mainWindow) : ::GetActiveWindow(), text, caption,
                        type);
}

}  // namespace

_AFX_THREAD_STATE* AfxGetThreadState()
{
    thread_local _AFX_THREAD_STATE state{};
    return &state;
}

int CWinThread::ExitInstance()
{
    const MSG& last = AfxGetThreadState()->m_msgCur;
    return last.message == WM_QUIT ? static_cast<int>(last.wParam) : 0;
}

int CWinThread::Run()
{
    m_quitsWithMainWindow = true;
    while (PumpMessage()) {
    }
    m_quitsWithMainWindow = false;
    return ExitInstance();
}

BOOL CWinThread::PumpMessage()
{
    return DeliverNextMessage();
}

BOOL CWinThread::PreTranslateMessage(MSG* message)
{
    return OfferToWindows(message);
}

CWinApp::CWinApp(const wchar_t* appName)
    : m_exeName(ExecutableName()), m_appName(appName ? appName : m_exeName)
{
    m_pszExeName = m_exeName.c_str();
    m_pszAppName = m_appName.c_str();
    currentApp = this;
}

CWinApp::~CWinApp()
{
    if (currentApp == this)
        currentApp = nullptr;
}

int CWinApp::Run()
{
    if (!m_pMainWnd)
        ::PostQuitMessage(0);
    return CWinThread::Run();
}

int CWinApp::DoMessageBox(const wchar_t* text, UINT type, UINT)
{
    return ShowMessageBox(text, m_pszAppName, type);
}

void CWinApp::SetRegistryKey(const wchar_t* key)
{
    m_registryKey = key ? key : L"";
    m_pszRegistryKey = m_registryKey.c_str();
}

CWinApp* AfxGetApp()
{
    return currentApp;
}

CWinThread* AfxGetThread()
{
    return currentApp && currentApp->m_nThreadID == ::GetCurrentThreadId() ? currentApp : nullptr;
}

CWnd* AfxGetMainWnd()
{
    return AfxGetThread() ? AfxGetThread()->GetMainWnd() : nullptr;
}

HINSTANCE AfxGetInstanceHandle()
{
    return ::GetModuleHandle(nullptr);
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetInstanceHandle();
}

BOOL AfxRegisterClass(WNDCLASS* windowClass)
{
    return ::RegisterClass(windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

const wchar_t* AfxRegisterWndClass(UINT style, HCURSOR cursor, HBRUSH background, HICON icon)
{
    struct ClassNames {
        Afx::Lock lock;
        std::set<std::wstring> names;
    };
    std::wstring name = L"Afx:" + std::to_wstring(style);
    for (const void* const handle : std::initializer_list<const void*>{cursor, background, icon})
        name += L':' + std::to_wstring(reinterpret_cast<UINT_PTR>(handle));

    auto& known = Afx::Immortal<ClassNames>();
    const std::scoped_lock guard(known.lock);
    const wchar_t* const keptName = known.names.insert(name).first->c_str();
    WNDCLASS windowClass{style, ::DefWindowProc, 0,          0,       AfxGetInstanceHandle(),
                         icon,  cursor,          background, nullptr, keptName};
    if (!AfxRegisterClass(&windowClass))
        AfxThrowResourceException();
    return keptName;
}

BOOL AfxPreTranslateMessage(MSG* message)
{
    return AfxGetThread() ? AfxGetThread()->PreTranslateMessage(message) : OfferToWindows(message);
}

BOOL AfxPumpMessage()
{
    return AfxGetThread() ? AfxGetThread()->PumpMessage() : DeliverNextMessage();
}

int AfxMessageBox(const wchar_t* text, UINT type, UINT helpId)
{
    return currentApp ? currentApp->DoMessageBox(text, type, helpId)
                      : ShowMessageBox(text, ExecutableName().c_str(), type);
}

BOOL AfxOleInit()
{
    bool& started = AfxGetThreadState()->m_oleStarted;
    started = started || SUCCEEDED(::OleInitialize(nullptr));
    return started;
}

void AfxOleTerm(BOOL justRevoke)
{
    if (!justRevoke && std::exchange(AfxGetThreadState()->m_oleStarted, false))
        ::OleUninitialize();
}

int AfxWinMain(HINSTANCE, HINSTANCE, wchar_t*, int)
{
    CWinApp* const app = currentApp;
    if (!app)
        return -1;

    const bool started = app->InitInstance() != FALSE;
    if (!started && app->m_pMainWnd)
        app->m_pMainWnd->DestroyWindow();
    app->m_quitsWithMainWindow = started;  // Also for a host with a Run of its own.
    const int exitCode = started ? app->Run() : app->ExitInstance();
    app->m_quitsWithMainWindow = false;
    AfxOleTerm();
    return exitCode;
}
