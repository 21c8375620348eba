/*
 * Passes the panel's wish to close, on WM_CLOSE or a change of the active application, to the
 * drop-down that holds it, and does nothing without one.
 */
#include <mirel/DropPanelBase.h>

#include "controls/dropdown/DropDown.h"

namespace Tarn::Mirel {

BEGIN_MESSAGE_MAP(DropPanelBase, Panel)
    ON_WM_ACTIVATEAPP()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

void DropPanelBase::CloseDrop()
{
    if (m_owner)
        m_owner->RequestClose();
}

std::int64_t DropPanelBase::SendOwnerNotify(NMHDR* header)
{
    if (!header || !OwnerWindow())
        return 0;
    return ::SendMessage(OwnerWindow(), WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
}

HWND DropPanelBase::OwnerWindow() const
{
    return m_owner ? m_owner->ControlWindow() : nullptr;
}

void DropPanelBase::OnActivateApp(BOOL, DWORD)
{
    if (SurvivesDefault())
        CloseDrop();
}

void DropPanelBase::OnClose()
{
    // The default handling is left out, as it would destroy the window instead of hiding it.
    CloseDrop();
}

}  // namespace Tarn::Mirel
