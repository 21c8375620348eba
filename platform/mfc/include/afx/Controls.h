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

    DWORD GetSel() const { return Send<DWORD>(EM_GETSEL); }
    void GetSel(int& start, int& end) const { Send(EM_GETSEL, &start, &end); }
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void ReplaceSel(const wchar_t* text, BOOL canUndo = FALSE) { Send(EM_REPLACESEL, canUndo, text); }
    void LimitText(int length = 0) { Send(EM_LIMITTEXT, length); }
    void SetLimitText(UINT length) { Send(EM_SETLIMITTEXT, length); }
    UINT GetLimitText() const { return Send<UINT>(EM_GETLIMITTEXT); }
    BOOL SetReadOnly(BOOL readOnly = TRUE) { return Send<BOOL>(EM_SETREADONLY, readOnly); }
    void SetMargins(UINT left, UINT right)
    {
        Send(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(left, right));
    }
    BOOL GetModify() const { return Send<BOOL>(EM_GETMODIFY); }
    void SetModify(BOOL modified = TRUE) { Send(EM_SETMODIFY, modified); }
    void Clear() { Send(WM_CLEAR); }
    void Copy() { Send(WM_COPY); }
    void Cut() { Send(WM_CUT); }
    void Paste() { Send(WM_PASTE); }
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
    int FindStringExact(int after, const wchar_t* text) const
    {
        return Send<int>(CB_FINDSTRINGEXACT, after, text);
    }
    int GetCurSel() const { return Send<int>(CB_GETCURSEL); }
    int SetCurSel(int index) { return Send<int>(CB_SETCURSEL, index); }
    int GetLBTextLen(int index) const { return Send<int>(CB_GETLBTEXTLEN, index); }
    /// Empty when there is no such item.
    void GetLBText(int index, CString& text) const;
    DWORD_PTR GetItemData(int index) const { return Send<DWORD_PTR>(CB_GETITEMDATA, index); }
    int SetItemData(int index, DWORD_PTR data) { return Send<int>(CB_SETITEMDATA, index, data); }
    void ShowDropDown(BOOL show = TRUE) { Send(CB_SHOWDROPDOWN, show); }
    BOOL GetDroppedState() const { return Send<BOOL>(CB_GETDROPPEDSTATE); }
};
