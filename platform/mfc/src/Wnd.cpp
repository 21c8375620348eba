#include "DropSink.h"
#include "Handles.h"
#include "TargetWatch.h"
#include "WindowLink.h"

#include <afx/App.h>
#include <afx/Dialog.h>

using Afx::WindowLink;

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

const CWnd CWnd::wndTop(HWND_TOP);

namespace {

CRect WorkAreaNear(HWND handle)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfo(::MonitorFromWindow(handle, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

}  // namespace

CWnd::~CWnd()
{
    WindowLink::ForgetMainWindow(*this);
    if (!m_link)
        return;
    Afx::RevokeDropTargetOf(m_hWnd);
    const bool mustDestroy = !m_link->IsBeingDestroyed();
    const HWND handle = m_hWnd;
    WindowLink::Detach(*this);
    if (mustDestroy)
        ::DestroyWindow(handle);
}

CWnd* CWnd::FromHandle(HWND handle)
{
    CWnd* const attached = FromHandlePermanent(handle);
    return attached ? attached : Afx::WrapForeign<CWnd>(handle, &CWnd::m_hWnd, ::IsWindow);
}

CWnd* CWnd::FromHandlePermanent(HWND handle)
{
    return handle ? WindowLink::FindObject(handle) : nullptr;
}

CScrollBar* CScrollBar::FromHandle(HWND handle)
{
    auto* const attached = DYNAMIC_DOWNCAST(CScrollBar, FromHandlePermanent(handle));
    return attached ? attached : Afx::WrapForeign<CScrollBar>(handle, &CWnd::m_hWnd, ::IsWindow);
}

BOOL CWnd::Create(const wchar_t* className, const wchar_t* title, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id)
{
    return CreateEx(0, className, title, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, void* param)
{
    return CreateEx(exStyle, className, title, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, Afx::HandleOf(parent),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), param);
}

BOOL CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, void* param)
{
    if (m_hWnd)
        return FALSE;
    CREATESTRUCT create{param, AfxGetInstanceHandle(),   idOrMenu, parent,    height, width, y,
                        x,     static_cast<LONG>(style), title,    className, exStyle};
    const Afx::TargetWatch alive(*this);
    const bool wanted = PreCreateWindow(create) != FALSE;
    return alive && WindowLink::Create(*this, [&]() -> HWND {
               if (!wanted)
                   return nullptr;
               return ::CreateWindowEx(create.dwExStyle, create.lpszClass, create.lpszName,
                                       static_cast<DWORD>(create.style), create.x, create.y, create.cx,
                                       create.cy, create.hwndParent, create.hMenu, create.hInstance,
                                       create.lpCreateParams);
           });
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& create)
{
    if (!create.lpszClass)
        create.lpszClass =
            AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (m_link && m_link->IsBeingDestroyed())
        return TRUE;
    const Afx::TargetWatch alive(*this);
    const HWND handle = m_hWnd;
    if (!handle || !::DestroyWindow(handle))
        return FALSE;
    // The wrapper of a foreign window has not seen its window end.
    if (alive && m_hWnd == handle)
        WindowLink::Detach(*this);
    return TRUE;
}

HWND CWnd::Detach()
{
    const HWND handle = m_hWnd;
    WindowLink::Detach(*this);
    return handle;
}

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags)
{
    const HWND handle = m_hWnd;
    const DWORD before = GetStyle();
    const DWORD after = (before & ~remove) | add;
    if (!handle || after == before)
        return FALSE;
    ::SetWindowLong(handle, GWL_STYLE, static_cast<LONG>(after));
    if (flags != 0)
        ::SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

void CWnd::GetWindowText(CString& text) const
{
    const int length = GetWindowTextLength();
    text.ReleaseBuffer(GetWindowText(text.GetBuffer(length), length + 1));
}

void CWnd::CenterWindow(CWnd* other)
{
    const bool isChild = (GetStyle() & WS_CHILD) != 0;
    const HWND over = other ? other->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    CRect bounds = WorkAreaNear(over ? over : m_hWnd);
    if (isChild) {
        GetParent()->GetClientRect(&bounds);
        GetParent()->ClientToScreen(&bounds);
    }
    CRect area = bounds;
    if (::IsWindowVisible(over) && !::IsIconic(over))
        ::GetWindowRect(over, &area);

    CRect own;
    GetWindowRect(&own);
    own += area.CenterPoint() - own.CenterPoint();
    CPoint corner(std::max(bounds.left, std::min(own.left, bounds.right - own.Width())),
                  std::max(bounds.top, std::min(own.top, bounds.bottom - own.Height())));
    if (isChild)
        GetParent()->ScreenToClient(&corner);
    SetWindowPos(nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::GetScrollInfo(int bar, SCROLLINFO* info, UINT mask) const
{
    info->cbSize = sizeof(SCROLLINFO);
    info->fMask = mask;
    return ::GetScrollInfo(m_hWnd, bar, info);
}

BOOL CWnd::SetScrollInfo(int bar, SCROLLINFO* info, BOOL redraw)
{
    const bool hasWindow = m_hWnd != nullptr;
    info->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, bar, info, redraw);
    return hasWindow;
}

int CWnd::GetScrollLimit(int bar) const
{
    SCROLLINFO info{};
    GetScrollInfo(bar, &info, SIF_RANGE | SIF_PAGE);
    return info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0);
}
