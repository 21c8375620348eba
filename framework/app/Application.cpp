#include <mirel/Application.h>

#include <mirel/Frame.h>

#include <afxdisp.h>
#include <commctrl.h>

namespace Tarn::Mirel {

template <class FrameworkApp>
BOOL SkinnedApp<FrameworkApp>::InitInstance()
{
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    CWinApp::InitInstance();
    if (!AfxOleInit()) {
        AfxMessageBox(L"OLE Init failed!!!", MB_OK);
        return FALSE;
    }
    AfxEnableControlContainer();
    this->SetRegistryKey(L"Tarn Platform Applications");
    return TRUE;
}

template <class FrameworkApp>
CWnd* SkinnedApp<FrameworkApp>::GetMainWnd()
{
    return this->m_pMainWnd;
}

template <class FrameworkApp>
const wchar_t* SkinnedApp<FrameworkApp>::GetExeName()
{
    return this->m_pszExeName;
}

template class SkinnedApp<CWinApp>;
template class SkinnedApp<CWinAppEx>;

BEGIN_MESSAGE_MAP(Application, CWinApp)
END_MESSAGE_MAP()

Application::Application() = default;

Application::~Application() = default;

BEGIN_MESSAGE_MAP(ApplicationEx, CWinAppEx)
END_MESSAGE_MAP()

ApplicationEx::ApplicationEx() : SkinnedApp(TRUE) {}

ApplicationEx::~ApplicationEx() = default;

Frame* GetFrame()
{
    WinApp* app = GetApp();
    return app ? static_cast<Frame*>(app->GetMainWnd()) : nullptr;
}

int MsgBox(const wchar_t* text, const wchar_t* caption, UINT type)
{
    return ::MessageBoxW(nullptr, text, caption, type);
}

}  // namespace Tarn::Mirel
