#include <afx/Controls.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)

void CEdit::SetSel(int start, int end, BOOL noScroll)
{
    const HWND handle = m_hWnd;
    Send(EM_SETSEL, start, end);
    if (!noScroll)
        ::SendMessage(handle, EM_SCROLLCARET, 0, 0);
}

void CComboBox::GetLBText(int index, CString& text) const
{
    const int length = GetLBTextLen(index);
    text.ReleaseBuffer(length > 0 ? std::max(Send<int>(CB_GETLBTEXT, index, text.GetBuffer(length)), 0) : 0);
}
