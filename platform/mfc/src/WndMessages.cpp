#include "TargetWatch.h"
#include "WindowLink.h"

#include <afx/App.h>

namespace {

bool IsControlColor(UINT message)
{
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

/// False when there is no entry or its handler passed the message on.
bool Invoke(const AFX_MSGMAP_ENTRY* entry, CWnd& window, Afx::Call call, LRESULT* result)
{
    if (!entry)
        return false;
    entry->invoke(window, call);
    if (result)
        *result = call.result;
    return call.handled;
}

}  // namespace

const MSG* CWnd::GetCurrentMessage()
{
    MSG& message = AfxGetThreadState()->m_lastSentMsg;
    message.time = static_cast<DWORD>(::GetMessageTime());
    message.pt = CPoint(static_cast<LPARAM>(::GetMessagePos()));
    return &message;
}

LRESULT CWnd::Default()
{
    const MSG& current = AfxGetThreadState()->m_lastSentMsg;
    if (!m_hWnd || current.hwnd != m_hWnd)
        return 0;
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_link)
        return m_link->CallOriginal(message, wParam, lParam);
    return m_hWnd ? ::DefWindowProc(m_hWnd, message, wParam, lParam) : 0;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const Afx::TargetWatch alive(*this);
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result) || !alive)
        return result;
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const Afx::Call call{message, wParam, lParam};
    if (const AFX_MSGMAP_ENTRY* const entry = GetMessageMap()->Find(message))
        return Invoke(entry, *this, call, result);

    LRESULT unused = 0;
    LRESULT& answer = result ? *result : unused;
    if (message == WM_COMMAND) {
        answer = OnCommand(wParam, lParam);
        return answer != 0;
    }
    if (message == WM_NOTIFY)
        return lParam != 0 && OnNotify(wParam, lParam, &answer);
    if (!IsControlColor(message))
        return FALSE;
    if (const AFX_MSGMAP_ENTRY* const entry = GetMessageMap()->Find(Afx::RouteCtlColor))
        return Invoke(entry, *this, call, result);
    return Reflect(reinterpret_cast<HWND>(lParam), message, wParam, lParam, &answer);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const auto control = reinterpret_cast<HWND>(lParam);
    if (!control)  // A menu or an accelerator.
        return OnCmdMsg(LOWORD(wParam), CN_COMMAND, nullptr, nullptr);

    // The message holds only the low word of the id.
    const auto fullId = static_cast<UINT>(::GetDlgCtrlID(control));
    const UINT id = LOWORD(fullId) == LOWORD(wParam) ? fullId : LOWORD(wParam);
    const Afx::TargetWatch alive(*this);
    LRESULT ignored = 0;
    if (Reflect(control, WM_COMMAND, wParam, lParam, &ignored) || !alive || !m_hWnd)
        return TRUE;
    return OnCmdMsg(id, HIWORD(wParam), nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    AFX_NOTIFY notify{result, reinterpret_cast<NMHDR*>(lParam)};
    const NMHDR header = *notify.pNMHDR;
    const Afx::TargetWatch alive(*this);
    if (Reflect(header.hwndFrom, WM_NOTIFY, wParam, lParam, result) || !alive || !m_hWnd)
        return TRUE;
    return OnCmdMsg(static_cast<UINT>(header.idFrom), MAKELONG(header.code, WM_NOTIFY), &notify, nullptr);
}

HBRUSH CWnd::OnCtlColor(CDC* dc, CWnd* control, UINT type)
{
    const Afx::TargetWatch alive(*this);
    const HWND handle = Afx::HandleOf(control);
    LRESULT brush = 0;
    if (!Reflect(handle, WM_CTLCOLORMSGBOX + type, reinterpret_cast<WPARAM>(dc->m_hDC),
                 reinterpret_cast<LPARAM>(handle), &brush) &&
        alive)
        brush = Default();
    return reinterpret_cast<HBRUSH>(brush);
}

bool CWnd::Reflect(HWND control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    CWnd* const sender = FromHandlePermanent(control);
    return sender && sender->OnChildNotify(message, wParam, lParam, result);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const AFX_MSGMAP& map = *GetMessageMap();
    const Afx::Call call{message, wParam, lParam};
    if (message == WM_COMMAND)
        return Invoke(map.Find(Afx::ReflectCommand, HIWORD(wParam)), *this, call, result);
    if (message == WM_NOTIFY)
        return Invoke(map.Find(Afx::ReflectNotify, LOWORD(reinterpret_cast<NMHDR*>(lParam)->code)), *this,
                      call, result);
    return IsControlColor(message) && Invoke(map.Find(Afx::ReflectCtlColor), *this, call, result) &&
           *result != 0;
}
