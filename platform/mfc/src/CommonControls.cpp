#include <afxcmn.h>

#include <cstring>

IMPLEMENT_DYNAMIC(CComboBoxEx, CComboBox)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {

constexpr UINT UncheckedImage = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT CheckedImage = INDEXTOSTATEIMAGEMASK(2);

/// Has the system register a family of its controls, and passes the class name through.
const wchar_t* Registered(const wchar_t* className, DWORD family)
{
    const INITCOMMONCONTROLSEX request{sizeof(request), family};
    ::InitCommonControlsEx(&request);
    return className;
}

/// The controls do not tell how long a text is, so the buffer grows until the text leaves room in it.
template <class Item>
CString ReadText(Item item, auto fetch)
{
    for (std::wstring buffer(MAX_PATH, L'\0');; buffer.resize(2 * buffer.size())) {
        item.pszText = buffer.data();
        item.cchTextMax = static_cast<int>(buffer.size());
        if (!fetch(&item) || item.pszText == LPSTR_TEXTCALLBACK)
            return {};
        CString text(item.pszText);
        if (text.GetLength() < item.cchTextMax - 1)
            return text;
    }
}

LVITEM ListItem(int index, UINT mask, int subItem = 0)
{
    LVITEM item{};
    item.mask = mask;
    item.iItem = index;
    item.iSubItem = subItem;
    return item;
}

TVITEM TreeItem(HTREEITEM handle, UINT mask)
{
    TVITEM item{};
    item.mask = mask;
    item.hItem = handle;
    return item;
}

template <class Item>
Item WithText(Item item, const wchar_t* text)
{
    item.pszText = const_cast<wchar_t*>(text);
    return item;
}

template <class Item>
Item WithData(Item item, DWORD_PTR data)
{
    item.lParam = static_cast<LPARAM>(data);
    return item;
}

template <class Item>
Item WithState(Item item, UINT state, UINT mask)
{
    item.state = state;
    item.stateMask = mask;
    return item;
}

}  // namespace

BOOL CComboBoxEx::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(Registered(WC_COMBOBOXEX, ICC_USEREX_CLASSES), nullptr, style, rect, parent, id);
}

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(Registered(WC_LISTVIEW, ICC_LISTVIEW_CLASSES), nullptr, style, rect, parent, id);
}

int CListCtrl::InsertColumn(int column, const wchar_t* heading, int format, int width, int subItem)
{
    LVCOLUMN description = WithText(LVCOLUMN{}, heading);
    description.mask =
        LVCF_TEXT | LVCF_FMT | (width >= 0 ? LVCF_WIDTH : 0) | (subItem >= 0 ? LVCF_SUBITEM : 0);
    description.fmt = format;
    description.cx = width;
    description.iSubItem = subItem;
    return Send<int>(LVM_INSERTCOLUMN, column, &description);
}

int CListCtrl::InsertItem(int index, const wchar_t* text)
{
    const LVITEM item = WithText(ListItem(index, LVIF_TEXT), text);
    return InsertItem(&item);
}

int CListCtrl::InsertItem(int index, const wchar_t* text, int image)
{
    LVITEM item = WithText(ListItem(index, LVIF_TEXT | LVIF_IMAGE), text);
    item.iImage = image;
    return InsertItem(&item);
}

CString CListCtrl::GetItemText(int index, int subItem) const
{
    return ReadText(ListItem(index, LVIF_TEXT, subItem), [this](LVITEM* item) { return GetItem(item); });
}

BOOL CListCtrl::SetItemText(int index, int subItem, const wchar_t* text)
{
    const LVITEM item = WithText(ListItem(index, LVIF_TEXT, subItem), text);
    return SetItem(&item);
}

DWORD_PTR CListCtrl::GetItemData(int index) const
{
    LVITEM item = ListItem(index, LVIF_PARAM);
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data)
{
    const LVITEM item = WithData(ListItem(index, LVIF_PARAM), data);
    return SetItem(&item);
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask)
{
    const LVITEM item = WithState(ListItem(index, LVIF_STATE), state, mask);
    return Send<BOOL>(LVM_SETITEMSTATE, index, &item);
}

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(Registered(WC_TREEVIEW, ICC_TREEVIEW_CLASSES), nullptr, style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(const wchar_t* text, HTREEITEM parent, HTREEITEM after)
{
    return InsertItem(text, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(const wchar_t* text, int image, int selectedImage, HTREEITEM parent,
                                HTREEITEM after)
{
    TVINSERTSTRUCT insertion{};
    insertion.hParent = parent;
    insertion.hInsertAfter = after;
    insertion.item = WithText(TreeItem(nullptr, TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE), text);
    insertion.item.iImage = image;
    insertion.item.iSelectedImage = selectedImage;
    return InsertItem(&insertion);
}

TVITEM CTreeCtrl::Read(HTREEITEM item, UINT mask) const
{
    TVITEM fields = WithState(TreeItem(item, mask), 0, ~0U);
    GetItem(&fields);
    return fields;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    return ReadText(TreeItem(item, TVIF_TEXT), [this](TVITEM* fields) { return GetItem(fields); });
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, const wchar_t* text)
{
    const TVITEM fields = WithText(TreeItem(item, TVIF_TEXT), text);
    return SetItem(&fields);
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    const TVITEM fields = WithData(TreeItem(item, TVIF_PARAM), data);
    return SetItem(&fields);
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask)
{
    const TVITEM fields = WithState(TreeItem(item, TVIF_STATE), state, mask);
    return SetItem(&fields);
}

BOOL CTreeCtrl::GetCheck(HTREEITEM item) const
{
    return GetItemState(item, TVIS_STATEIMAGEMASK) > UncheckedImage;
}

BOOL CTreeCtrl::SetCheck(HTREEITEM item, BOOL check)
{
    return SetItemState(item, check ? CheckedImage : UncheckedImage, TVIS_STATEIMAGEMASK);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, RECT* rect, BOOL textOnly) const
{
    // The message takes the item in the rectangle's first bytes.
    std::memcpy(rect, &item, sizeof(HTREEITEM));
    return Send<BOOL>(TVM_GETITEMRECT, textOnly, rect);
}
