#include <mirel/SystemControls.h>

#include "framework/resources/Gdi.h"

#include <vector>

namespace Tarn::Mirel {
namespace {

constexpr COLORREF UnfocusedSelectionFill = RGB(185, 185, 185);
constexpr COLORREF UnfocusedSelectionFrame = RGB(80, 80, 80);

}  // namespace

BEGIN_MESSAGE_MAP(TreeCtrl, CTreeCtrl)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_NOTIFY_REFLECT_EX(NM_CUSTOMDRAW, &TreeCtrl::OnNMCustomdraw)
END_MESSAGE_MAP()

TreeCtrl::TreeCtrl() : SkinnedControl(L"Mirel - TreeCtrl") {}

TreeCtrl::~TreeCtrl() = default;

/// Visits an item, its following siblings and all below them in display order. It does not recurse, so
/// neither the width nor the depth of the tree can exhaust the stack.
void TreeCtrl::Walk(HTREEITEM first, const std::function<void(HTREEITEM)>& visit)
{
    const LifeWatch self(*this);
    std::vector<HTREEITEM> ancestors;
    for (HTREEITEM item = first; item;) {
        visit(item);
        if (!self)
            return;
        // The next item is looked up only now, because the parent may have changed the tree during the visit.
        ancestors.push_back(item);
        for (item = GetChildItem(item); !item && !ancestors.empty(); ancestors.pop_back())
            item = GetNextSiblingItem(ancestors.back());
    }
}

void TreeCtrl::ExpandFrom(HTREEITEM first, UINT action)
{
    Walk(first, [&](HTREEITEM item) {
        if (GetChildItem(item))
            Expand(item, action);
    });
}

void TreeCtrl::ExpandAll(HTREEITEM item)
{
    ExpandRecursiveAll(Resolve(item));
}

void TreeCtrl::ExpandRecursiveAll(HTREEITEM item)
{
    ExpandFrom(item, TVE_EXPAND);
}

void TreeCtrl::CollapseAll(HTREEITEM item)
{
    CollapseRecursiveAll(Resolve(item));
}

void TreeCtrl::CollapseRecursiveAll(HTREEITEM item)
{
    ExpandFrom(item, TVE_COLLAPSE);
}

int TreeCtrl::GetCheckedItem(HTREEITEM item, std::list<HTREEITEM>& checked)
{
    return GetRecursiveCheckedItem(Resolve(item), checked);
}

int TreeCtrl::GetRecursiveCheckedItem(HTREEITEM item, std::list<HTREEITEM>& checked)
{
    Walk(item, [&](HTREEITEM each) {
        if (GetCheck(each))
            checked.push_back(each);
    });
    return !checked.empty();
}

void TreeCtrl::SetCheckChildAllItems(HTREEITEM item, int check)
{
    SetRecursiveCheckChildAllItems(Resolve(item), check);
}

void TreeCtrl::SetRecursiveCheckChildAllItems(HTREEITEM item, int check)
{
    if (item)
        Walk(GetChildItem(item), [&](HTREEITEM each) { SetCheck(each, check); });
}

BOOL TreeCtrl::OnNMCustomdraw(NMHDR* header, LRESULT* result)
{
    const BOOL handled = !m_parentCustomDraw;
    *result = DrawStage(*reinterpret_cast<NMTVCUSTOMDRAW*>(header));
    return handled;
}

LRESULT TreeCtrl::DrawStage(NMTVCUSTOMDRAW& draw)
{
    // Wine marks the caret item as focused even in a tree that does not have the focus.
    const auto isGreyed = [&] {
        return (draw.nmcd.uItemState & ~CDIS_FOCUS) == CDIS_SELECTED && ::GetFocus() != m_hWnd;
    };
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        if (isGreyed())
            draw.clrTextBk = UnfocusedSelectionFill;
        return CDRF_NOTIFYPOSTPAINT;
    case CDDS_ITEMPOSTPAINT:
        if (isGreyed())
            FrameItemText(reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec));
        return CDRF_DODEFAULT;
    default: return CDRF_DODEFAULT;
    }
}

void TreeCtrl::FrameItemText(HTREEITEM item)
{
    CRect text;
    if (!GetItemRect(item, &text, TRUE))
        return;
    const GdiHandle<HBRUSH> frame(::CreateSolidBrush(UnfocusedSelectionFrame));
    ::FrameRect(CClientDC(this), &text, frame.get());
}

}  // namespace Tarn::Mirel
