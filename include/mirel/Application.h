#pragma once

#include <mirel/WinApp.h>

#include <afxwinappex.h>

namespace Tarn::Mirel {

class Frame;

/// What Application and ApplicationEx share.
template <class FrameworkApp>
class MIREL_API SkinnedApp : public WinApp, public FrameworkApp {
public:
    /// Starts the common controls and OLE, and names the registry key. Call it first in an override.
    BOOL InitInstance() override;

    CWnd* GetMainWnd() override;
    const wchar_t* GetExeName() override;

protected:
    using FrameworkApp::FrameworkApp;
};

/// The application object. A host declares exactly one, of this class, ApplicationEx or a class derived from
/// one of them, as a static object.
class MIREL_API Application : public SkinnedApp<CWinApp> {
    DECLARE_MESSAGE_MAP()

public:
    Application();
    ~Application() override;
};

/// The application object of a host that builds on CWinAppEx.
class MIREL_API ApplicationEx : public SkinnedApp<CWinAppEx> {
    DECLARE_MESSAGE_MAP()

public:
    ApplicationEx();
    ~ApplicationEx() override;
};

/// The main window, which must be a Frame. Null without one, or without an application object.
MIREL_API Frame* GetFrame();

/// The system's message box, without an owner window.
MIREL_API int MsgBox(const wchar_t* text, const wchar_t* caption, UINT type);

}  // namespace Tarn::Mirel
