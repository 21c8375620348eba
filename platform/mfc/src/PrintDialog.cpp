#include "TargetWatch.h"

#include <afxdlgs.h>

IMPLEMENT_DYNAMIC(CPrintDialog, CDialog)

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent)
{
    m_pParentWnd = parent;
    m_pd.lStructSize = sizeof m_pd;
    m_pd.Flags = flags | (printSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
    m_pd.nCopies = 1;
}

INT_PTR CPrintDialog::DoModal()
{
    // The system works on a copy, since a handler may delete this object while the dialog is open.
    PRINTDLG request = m_pd;
    request.hwndOwner = ::GetAncestor(Afx::HandleOf(m_pParentWnd ? m_pParentWnd : AfxGetMainWnd()), GA_ROOT);
    const Afx::TargetWatch alive(*this);
    const BOOL accepted = ::PrintDlg(&request);
    if (!alive)
        return IDCANCEL;
    m_pd = request;
    return accepted ? IDOK : IDCANCEL;
}

BOOL CPrintDialog::GetDefaults()
{
    m_pd.Flags |= PD_RETURNDEFAULT;
    const BOOL found = ::PrintDlg(&m_pd);
    m_pd.Flags &= ~PD_RETURNDEFAULT;
    return found;
}

DEVMODE* CPrintDialog::GetDevMode() const
{
    return m_pd.hDevMode ? static_cast<DEVMODE*>(::GlobalLock(m_pd.hDevMode)) : nullptr;
}

CString CPrintDialog::GetDeviceName() const
{
    const auto* const names = static_cast<const DEVNAMES*>(::GlobalLock(m_pd.hDevNames));
    if (!names)
        return {};
    CString name(reinterpret_cast<const wchar_t*>(names) + names->wDeviceOffset);
    ::GlobalUnlock(m_pd.hDevNames);
    return name;
}
