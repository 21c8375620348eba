#include "Handles.h"
#include "ScopedValue.h"

#include <afx/App.h>

IMPLEMENT_DYNAMIC(CMenu, CObject)

CMenu* CMenu::FromHandle(HMENU handle)
{
    return Afx::WrapForeign<CMenu>(handle, &CMenu::m_hMenu, ::IsMenu);
}

BOOL CMenu::Attach(HMENU handle)
{
    return Afx::AttachHandle(m_hMenu, handle);
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* reserved)
{
    const Afx::ScopedValue tracking(AfxGetThreadState()->m_hTrackingMenu, m_hMenu);
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, Afx::HandleOf(owner), reserved);
}
