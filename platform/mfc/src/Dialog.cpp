#include "TargetWatch.h"
#include "WindowLink.h"

#include <afxwin.h>

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

namespace {

struct Template {
    const DLGTEMPLATE* layout;
    HINSTANCE module;
};

Template LoadTemplate(const wchar_t* name)
{
    const HINSTANCE module = AfxFindResourceHandle(name, RT_DIALOG);
    const HRSRC resource = name ? ::FindResource(module, name, RT_DIALOG) : nullptr;
    const void* const data = resource ? ::LockResource(::LoadResource(module, resource)) : nullptr;
    return {static_cast<const DLGTEMPLATE*>(data), module};
}

/// Whether a template leaves the position of a top-level dialog open.
bool WantsCentering(const DLGTEMPLATE& layout)
{
    // The extended form has two more DWORDs in front, and its styles the other way round.
    constexpr WORD ExtendedSignature = 0xFFFF;
    const bool extended = HIWORD(layout.style) == ExtendedSignature;
    const auto& plain = extended ? *reinterpret_cast<const DLGTEMPLATE*>(
                                       reinterpret_cast<const BYTE*>(&layout) + 2 * sizeof(DWORD))
                                 : layout;
    const DWORD style = extended ? plain.dwExtendedStyle : plain.style;
    return plain.x == 0 && plain.y == 0 &&
           (style & (WS_CHILD | DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN)) == 0;
}

HWND ParentOrMainWindow(const CWnd* parent)
{
    return Afx::HandleOf(parent ? parent : AfxGetMainWnd());
}

/// The message map has seen every message before the dialog manager asks.
INT_PTR CALLBACK DeclineMessage(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

/// Keeps a modal dialog's owner disabled.
class DisabledOwner {
public:
    explicit DisabledOwner(HWND owner)
        : m_owner(::IsWindowEnabled(owner) && owner != ::GetDesktopWindow() ? owner : nullptr)
    {
        if (m_owner)
            ::EnableWindow(m_owner, FALSE);
    }

    DisabledOwner(const DisabledOwner&) = delete;
    DisabledOwner& operator=(const DisabledOwner&) = delete;

    ~DisabledOwner()
    {
        if (m_owner)
            ::EnableWindow(m_owner, TRUE);
    }

private:
    HWND m_owner;
};

/// Shows the dialog and delivers messages until it has a result or is gone. A WM_QUIT is left for the
/// outer loop.
void RunModalLoop(HWND dialog, const std::optional<int>& result)
{
    const auto isOpen = [&] { return !result && ::IsWindow(dialog); };
    if (isOpen())
        ::ShowWindow(dialog, SW_SHOWNORMAL);
    while (isOpen()) {
        // Peeking delivers sent messages, and one of those may end the dialog.
        MSG next{};
        const bool queued = ::PeekMessage(&next, nullptr, 0, 0, PM_NOREMOVE) != FALSE;
        if (!isOpen())
            return;
        if (!queued) {
            ::WaitMessage();
        } else if (!AfxPumpMessage()) {
            ::PostQuitMessage(static_cast<int>(AfxGetThreadState()->m_msgCur.wParam));
            return;
        }
    }
}

}  // namespace

BOOL CDialog::Create(const wchar_t* templateName, CWnd* parent)
{
    const Template found = LoadTemplate(templateName);
    return CreateFrom(found.layout, found.module, ParentOrMainWindow(parent));
}

BOOL CDialog::CreateFrom(const DLGTEMPLATE* layout, HINSTANCE module, HWND parent)
{
    if (m_hWnd)
        return FALSE;
    m_centerOnInit = layout && WantsCentering(*layout);
    return Afx::WindowLink::Create(*this, [=] {
        return layout ? ::CreateDialogIndirectParam(module, layout, parent, &DeclineMessage, 0) : nullptr;
    });
}

INT_PTR CDialog::DoModal()
{
    if (m_hWnd)
        return -1;
    const Template found = LoadTemplate(m_lpszTemplateName);
    const HWND owner = ::GetAncestor(ParentOrMainWindow(m_pParentWnd), GA_ROOT);
    const Afx::TargetWatch alive(*this);
    std::optional<int> result;
    m_modalResult = &result;
    {
        // The owner is enabled again before the dialog goes, so that the activation returns to it.
        const DisabledOwner disabled(owner);
        if (alive && CreateFrom(found.layout, found.module, owner))
            RunModalLoop(m_hWnd, result);
    }
    if (alive) {
        m_modalResult = nullptr;
        DestroyWindow();
    }
    return result.value_or(-1);
}

void CDialog::EndDialog(int result)
{
    if (m_modalResult)
        *m_modalResult = result;
    else
        ShowWindow(SW_HIDE);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    CRect before;
    GetWindowRect(&before);
    const Afx::TargetWatch alive(*this);
    const BOOL setFocus = OnInitDialog();
    if (!alive || !m_hWnd)
        return FALSE;

    CRect after;
    GetWindowRect(&after);
    if (m_centerOnInit && after.TopLeft() == before.TopLeft())
        CenterWindow();
    return setFocus;
}

BOOL CDialog::OnInitDialog()
{
    return UpdateData(FALSE);
}

void CDialog::OnOK()
{
    const Afx::TargetWatch alive(*this);
    if (UpdateData(TRUE) && alive)
        EndDialog(IDOK);
}

BOOL CDialog::PreTranslateMessage(MSG* message)
{
    const UINT id = message->message;
    const bool isInput =
        (id >= WM_KEYFIRST && id <= WM_KEYLAST) || (id >= WM_MOUSEFIRST && id <= WM_MOUSELAST);
    return isInput && IsDialogMessage(message);
}

BOOL CDialog::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    constexpr UINT FirstMenuCommand = 0x8000;
    const HWND owner = ::GetParent(m_hWnd);
    if (CWnd::OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    if ((code != CN_COMMAND && code != CN_UPDATE_COMMAND_UI) || id < FirstMenuCommand || id >= SC_SIZE)
        return FALSE;
    if (CWnd* const next = FromHandlePermanent(owner); next && next->OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    CWinThread* const thread = AfxGetThread();
    return thread && thread->OnCmdMsg(id, code, extra, handlerInfo);
}
