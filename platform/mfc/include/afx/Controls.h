#pragma once

#include <afx/Wnd.h>

#include <commctrl.h>

/// The system's edit control.
class AFX_API CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(WC_EDIT, nullptr, style, rect, parent, id);
    }

    void GetSel(int& start, int& end) const { Send(EM_GETSEL, &start, &end); }
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void ReplaceSel(const wchar_t* text, BOOL canUndo = FALSE) { Send(EM_REPLACESEL, canUndo, text); }
    void LimitText(int length = 0) { Send(EM_LIMITTEXT, length); }
    void SetMargins(UINT left, UINT right)
    {
        Send(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(left, right));
    }
};

/// The system's combo box.
class AFX_API CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(WC_COMBOBOX, nullptr, style, rect, parent, id);
    }

    int GetCount() const { return Send<int>(CB_GETCOUNT); }
    int AddString(const wchar_t* text) { return Send<int>(CB_ADDSTRING, 0, text); }
    int InsertString(int index, const wchar_t* text) { return Send<int>(CB_INSERTSTRING, index, text); }
    int DeleteString(UINT index) { return Send<int>(CB_DELETESTRING, index); }
    void ResetContent() { Send(CB_RESETCONTENT); }
    int GetCurSel() const { return Send<int>(CB_GETCURSEL); }
    int SetCurSel(int index) { return Send<int>(CB_SETCURSEL, index); }
    int GetLBTextLen(int index) const { return Send<int>(CB_GETLBTEXTLEN, index); }
    /// Empty when there is no such item.
    void GetLBText(int index, CString& text) const;
    DWORD_PTR GetItemData(int index) const { return Send<DWORD_PTR>(CB_GETITEMDATA, index); }
    int SetItemData(int index, DWORD_PTR data) { return Send<int>(CB_SETITEMDATA, index, data); }
};
