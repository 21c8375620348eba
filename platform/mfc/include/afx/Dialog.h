#pragma once

#include <afx/Wnd.h>

#include <optional>

/// What DoDataExchange is told: whose controls to read or fill, and which of the two.
class CDataExchange {
public:
    CDataExchange(CWnd* window, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(window)
    {}

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

/// A modal or modeless dialog. Its template is looked for in the program, then in the extension libraries.
/// Without a parent it belongs to the main window.
class AFX_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

    CDialog() = default;
    explicit CDialog(const wchar_t* templateName, CWnd* parent = nullptr)
        : m_lpszTemplateName(templateName), m_pParentWnd(parent)
    {}
    explicit CDialog(UINT templateId, CWnd* parent = nullptr) : CDialog(MAKEINTRESOURCE(templateId), parent)
    {}

    // Modeless creation. A failure ends with PostNcDestroy.
    BOOL Create(const wchar_t* templateName, CWnd* parent = nullptr);
    BOOL Create(UINT templateId, CWnd* parent = nullptr)
    {
        return Create(MAKEINTRESOURCE(templateId), parent);
    }

    /// The value given to EndDialog; -1 when the dialog could not be made or ended in another way.
    virtual INT_PTR DoModal();
    /// Ends a modal dialog; a modeless one is only hidden.
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    BOOL PreTranslateMessage(MSG* message) override;
    /// Menu commands (ids 0x8000 to 0xEFFF) without a handler go on to the owner and the application.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

protected:
    virtual void OnOK();
    virtual void OnCancel() { EndDialog(IDCANCEL); }

    const wchar_t* m_lpszTemplateName = nullptr;
    CWnd* m_pParentWnd = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    BOOL CreateFrom(const DLGTEMPLATE* layout, HINSTANCE module, HWND parent);
    LRESULT HandleInitDialog(WPARAM, LPARAM);

    bool m_centerOnInit = false;
    /// Where a running DoModal takes its result from; it outlives this object.
    std::optional<int>* m_modalResult = nullptr;
};
