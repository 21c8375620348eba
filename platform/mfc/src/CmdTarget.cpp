#include "TargetWatch.h"

#include <afx/Wnd.h>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

AFX_MSGMAP::AFX_MSGMAP(const AFX_MSGMAP* base, const AFX_MSGMAP_ENTRY* entries)
    : m_base(base), m_entries(entries)
{
    if (base)
        m_systemMessages = base->m_systemMessages;
    for (const AFX_MSGMAP_ENTRY* entry = entries; entry->invoke; ++entry) {
        if (entry->key < WM_USER)
            m_systemMessages.set(entry->key);
    }
}

const AFX_MSGMAP_ENTRY* AFX_MSGMAP::Find(UINT key, WORD code, UINT id) const
{
    if (key < WM_USER && !m_systemMessages[key])
        return nullptr;
    for (const AFX_MSGMAP* map = this; map; map = map->m_base) {
        for (const AFX_MSGMAP_ENTRY* entry = map->m_entries; entry->invoke; ++entry) {
            if (entry->key == key && entry->code == code && id >= entry->firstId && id <= entry->lastId)
                return entry;
        }
    }
    return nullptr;
}

CCmdTarget::~CCmdTarget()
{
    Afx::TargetWatch::ReportEnd(*this);
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static constexpr AFX_MSGMAP_ENTRY End{};
    static const AFX_MSGMAP map(nullptr, &End);
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    const bool isUpdate = code == CN_UPDATE_COMMAND_UI;
    const bool isNotify = HIWORD(code) == WM_NOTIFY;
    const AFX_MSGMAP_ENTRY* const entry =
        isUpdate ? GetMessageMap()->Find(Afx::RouteUpdateUI, 0, id)
                 : GetMessageMap()->Find(isNotify ? Afx::RouteNotify : Afx::RouteCommand, LOWORD(code), id);
    if (!entry)
        return FALSE;
    if (handlerInfo) {
        handlerInfo->pTarget = this;
        return TRUE;
    }

    if (isNotify) {
        const auto& notify = *static_cast<const AFX_NOTIFY*>(extra);
        Afx::Call call{WM_NOTIFY, id, reinterpret_cast<LPARAM>(notify.pNMHDR), *notify.pResult};
        entry->invoke(*this, call);
        *notify.pResult = call.result;
        return call.handled;
    }
    Afx::Call call{WM_COMMAND, id, reinterpret_cast<LPARAM>(extra)};
    entry->invoke(*this, call);
    return call.handled;
}

namespace {

/// The menu whose item the request is about; null when there is no item to change.
HMENU MenuOf(const CCmdUI& ui)
{
    return ui.m_pMenu && !ui.m_pSubMenu ? ui.m_pMenu->m_hMenu : nullptr;
}

}  // namespace

void CCmdUI::Enable(BOOL on)
{
    m_bEnableChanged = TRUE;
    if (MenuOf(*this))
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_DISABLED | MF_GRAYED));
}

void CCmdUI::SetCheck(int check)
{
    if (const HMENU menu = MenuOf(*this))
        ::CheckMenuItem(menu, m_nIndex, MF_BYPOSITION | (check != 0 ? MF_CHECKED : MF_UNCHECKED));
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler)
{
    constexpr WORD SubMenuId = 0xFFFF;
    if (m_nID == 0 || LOWORD(m_nID) == SubMenuId)
        return TRUE;

    const Afx::TargetWatch alive(*target);
    m_bEnableChanged = FALSE;
    const BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (alive && disableIfNoHandler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO handler{};
        Enable(target->OnCmdMsg(m_nID, CN_COMMAND, this, &handler));
    }
    return handled;
}
