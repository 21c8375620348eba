#pragma once

#include <afxwin.h>

#include <commdlg.h>

/// The system's print dialog, or its printer set-up dialog.
///
/// What it returns belongs to the caller, who deletes m_pd.hDC and frees m_pd.hDevMode and m_pd.hDevNames.
class AFX_API CPrintDialog : public CDialog {
    DECLARE_DYNAMIC(CPrintDialog)

    /// The print dialog always returns a device context. Without a parent it belongs to the main window.
    explicit CPrintDialog(BOOL printSetupOnly,
                          DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                        PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* parent = nullptr);

    /// IDOK, or IDCANCEL when the user cancelled or the dialog failed.
    INT_PTR DoModal() override;
    /// Takes the default printer without showing anything. FALSE when there is none.
    BOOL GetDefaults();

    /// Null while no printer is chosen. The caller unlocks m_pd.hDevMode afterwards.
    DEVMODE* GetDevMode() const;
    CString GetDeviceName() const;
    HDC GetPrinterDC() const { return m_pd.hDC; }

    PRINTDLG m_pd{};
};
