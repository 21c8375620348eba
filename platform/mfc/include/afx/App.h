#pragma once

#include <afx/Wnd.h>

/// What the layer keeps for each thread.
struct _AFX_THREAD_STATE {  // NOLINT(bugprone-reserved-identifier)
    /// The message being handled; CWnd::Default works on it.
    MSG m_lastSentMsg;
    /// The menu of the running CMenu::TrackPopupMenu.
    HMENU m_hTrackingMenu;
    /// The message that the pump took last.
    MSG m_msgCur;
    bool m_oleStarted;
};

AFX_API _AFX_THREAD_STATE* AfxGetThreadState();

/// Drives the application object: InitInstance, Run, ExitInstance. Gives -1 when there is none.
AFX_API int AfxWinMain(HINSTANCE instance, HINSTANCE previous, wchar_t* commandLine, int showCommand);

/// A thread with a message loop.
class AFX_API CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)

    virtual BOOL InitInstance() { return FALSE; }
    /// The code of the WM_QUIT that ended the loop.
    virtual int ExitInstance();
    /// Pumps messages until WM_QUIT, which the end of the main window posts; returns ExitInstance().
    virtual int Run();
    /// Waits for one message and delivers it. FALSE for WM_QUIT.
    virtual BOOL PumpMessage();
    /// Offers the message to its window, then to the parents, and last to the main window.
    virtual BOOL PreTranslateMessage(MSG* message);
    virtual CWnd* GetMainWnd() { return m_pMainWnd ? m_pMainWnd : CWnd::GetActiveWindow(); }

    /// Becomes null when that window is destroyed.
    CWnd* m_pMainWnd = nullptr;
    DWORD m_nThreadID = ::GetCurrentThreadId();

    /// The layer's own: whether a loop will take the WM_QUIT, which otherwise would end some unrelated modal
    /// loop later.
    bool m_quitsWithMainWindow = false;
};

/// The application object. The one constructed last is the one that AfxGetApp returns.
class AFX_API CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)

    /// Without a name the application is called like its executable.
    explicit CWinApp(const wchar_t* appName = nullptr);
    ~CWinApp() override;

    BOOL InitInstance() override { return TRUE; }
    /// A program without a main window ends at once.
    int Run() override;
    /// Shows the boxes of AfxMessageBox.
    virtual int DoMessageBox(const wchar_t* text, UINT type, UINT helpId);

    const wchar_t* m_pszAppName = nullptr;
    /// Without folder and extension.
    const wchar_t* m_pszExeName = nullptr;
    const wchar_t* m_pszRegistryKey = nullptr;

protected:
    void SetRegistryKey(const wchar_t* key);

private:
    std::wstring m_exeName;
    std::wstring m_appName;
    std::wstring m_registryKey;
};

/// Null without an application object.
AFX_API CWinApp* AfxGetApp();
/// The application object on the thread that constructed it; otherwise null.
AFX_API CWinThread* AfxGetThread();
AFX_API CWnd* AfxGetMainWnd();
AFX_API HINSTANCE AfxGetInstanceHandle();
AFX_API HINSTANCE AfxGetResourceHandle();
/// The module that holds a resource: the program, else an extension library; the program when none does.
AFX_API HINSTANCE AfxFindResourceHandle(const wchar_t* name, const wchar_t* type);

/// TRUE also when the class exists already.
AFX_API BOOL AfxRegisterClass(WNDCLASS* windowClass);
/// Registers a class with these properties once and returns its name, which stays valid.
/// Throws a CResourceException* on failure.
AFX_API const wchar_t* AfxRegisterWndClass(UINT style, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                           HICON icon = nullptr);

// These three go through the application object when the thread has one, and work without.
AFX_API BOOL AfxPreTranslateMessage(MSG* message);
AFX_API BOOL AfxPumpMessage();
AFX_API int AfxMessageBox(const wchar_t* text, UINT type = MB_OK, UINT helpId = 0);
