#pragma once

#include <afx/ImageList.h>
#include <afxwin.h>

/// The system's extended combo box. It is filled with InsertItem, not with AddString.
class AFX_API CComboBoxEx : public CComboBox {
    DECLARE_DYNAMIC(CComboBoxEx)

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    /// The list stays the caller's.
    void SetImageList(CImageList* images) { Send(CBEM_SETIMAGELIST, 0, images->GetSafeHandle()); }

    int InsertItem(const COMBOBOXEXITEM* item) { return Send<int>(CBEM_INSERTITEM, 0, item); }
    int DeleteItem(int index) { return Send<int>(CBEM_DELETEITEM, index); }
    BOOL GetItem(COMBOBOXEXITEM* item) const { return Send<BOOL>(CBEM_GETITEM, 0, item); }
    BOOL SetItem(const COMBOBOXEXITEM* item) { return Send<BOOL>(CBEM_SETITEM, 0, item); }
};

/// The system's list view.
class AFX_API CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    DWORD SetExtendedStyle(DWORD style) { return Send<DWORD>(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style); }
    /// The control destroys the list with its window, unless it has LVS_SHAREIMAGELISTS.
    void SetImageList(CImageList* images, int kind) { Send(LVM_SETIMAGELIST, kind, images->GetSafeHandle()); }
    BOOL SetBkColor(COLORREF color) { return Send<BOOL>(LVM_SETBKCOLOR, 0, color); }
    BOOL SetTextBkColor(COLORREF color) { return Send<BOOL>(LVM_SETTEXTBKCOLOR, 0, color); }
    BOOL SetTextColor(COLORREF color) { return Send<BOOL>(LVM_SETTEXTCOLOR, 0, color); }
    int InsertColumn(int column, const wchar_t* heading, int format = LVCFMT_LEFT, int width = -1,
                     int subItem = -1);
    BOOL SetColumnWidth(int column, int width) { return Send<BOOL>(LVM_SETCOLUMNWIDTH, column, width); }

    int GetItemCount() const { return Send<int>(LVM_GETITEMCOUNT); }
    int InsertItem(const LVITEM* item) { return Send<int>(LVM_INSERTITEM, 0, item); }
    int InsertItem(int index, const wchar_t* text);
    int InsertItem(int index, const wchar_t* text, int image);
    BOOL DeleteItem(int index) { return Send<BOOL>(LVM_DELETEITEM, index); }
    BOOL DeleteAllItems() { return Send<BOOL>(LVM_DELETEALLITEMS); }
    BOOL GetItem(LVITEM* item) const { return Send<BOOL>(LVM_GETITEM, 0, item); }
    BOOL SetItem(const LVITEM* item) { return Send<BOOL>(LVM_SETITEM, 0, item); }
    CString GetItemText(int index, int subItem) const;
    BOOL SetItemText(int index, int subItem, const wchar_t* text);
    DWORD_PTR GetItemData(int index) const;
    BOOL SetItemData(int index, DWORD_PTR data);
    UINT GetItemState(int index, UINT mask) const { return Send<UINT>(LVM_GETITEMSTATE, index, mask); }
    /// An index of -1 stands for all items.
    BOOL SetItemState(int index, UINT state, UINT mask);

    int GetNextItem(int after, int flags) const { return Send<int>(LVM_GETNEXTITEM, after, flags); }
    UINT GetSelectedCount() const { return Send<UINT>(LVM_GETSELECTEDCOUNT); }
    int GetSelectionMark() const { return Send<int>(LVM_GETSELECTIONMARK); }
    int SetSelectionMark(int index) { return Send<int>(LVM_SETSELECTIONMARK, 0, index); }
    int GetTopIndex() const { return Send<int>(LVM_GETTOPINDEX); }
    int GetCountPerPage() const { return Send<int>(LVM_GETCOUNTPERPAGE); }
    BOOL EnsureVisible(int index, BOOL partialOk) { return Send<BOOL>(LVM_ENSUREVISIBLE, index, partialOk); }
};

/// The system's tree view.
class AFX_API CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    /// The list stays the caller's.
    void SetImageList(CImageList* images, int kind) { Send(TVM_SETIMAGELIST, kind, images->GetSafeHandle()); }
    COLORREF SetBkColor(COLORREF color) { return Send<COLORREF>(TVM_SETBKCOLOR, 0, color); }
    COLORREF SetTextColor(COLORREF color) { return Send<COLORREF>(TVM_SETTEXTCOLOR, 0, color); }
    SHORT SetItemHeight(SHORT height) { return Send<SHORT>(TVM_SETITEMHEIGHT, height); }

    UINT GetCount() const { return Send<UINT>(TVM_GETCOUNT); }
    HTREEITEM InsertItem(const TVINSERTSTRUCT* item) { return Send<HTREEITEM>(TVM_INSERTITEM, 0, item); }
    HTREEITEM InsertItem(const wchar_t* text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(const wchar_t* text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    BOOL DeleteItem(HTREEITEM item) { return Send<BOOL>(TVM_DELETEITEM, 0, item); }
    BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }

    HTREEITEM GetNextItem(HTREEITEM item, UINT relation) const
    {
        return Send<HTREEITEM>(TVM_GETNEXTITEM, relation, item);
    }
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
    HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
    BOOL ItemHasChildren(HTREEITEM item) const { return Read(item, TVIF_CHILDREN).cChildren != 0; }

    BOOL GetItem(TVITEM* item) const { return Send<BOOL>(TVM_GETITEM, 0, item); }
    BOOL SetItem(const TVITEM* item) { return Send<BOOL>(TVM_SETITEM, 0, item); }
    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, const wchar_t* text);
    DWORD_PTR GetItemData(HTREEITEM item) const
    {
        return static_cast<DWORD_PTR>(Read(item, TVIF_PARAM).lParam);
    }
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    UINT GetItemState(HTREEITEM item, UINT mask) const { return Read(item, TVIF_STATE).state & mask; }
    BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
    /// FALSE also for an item without a check box.
    BOOL GetCheck(HTREEITEM item) const;
    BOOL SetCheck(HTREEITEM item, BOOL check = TRUE);
    BOOL GetItemRect(HTREEITEM item, RECT* rect, BOOL textOnly) const;

    BOOL Expand(HTREEITEM item, UINT action) { return Send<BOOL>(TVM_EXPAND, action, item); }
    BOOL SelectItem(HTREEITEM item) { return Send<BOOL>(TVM_SELECTITEM, TVGN_CARET, item); }

private:
    TVITEM Read(HTREEITEM item, UINT mask) const;
};
