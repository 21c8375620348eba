#pragma once

// The system's own controls with the interface of the skinned ones. They paint and notify as the system's do.
// The skin and the font resource given to Create are kept but not applied: set a font with SetFont.

#include <mirel/SkinnedWindow.h>

#include <afxcmn.h>

#include <list>

namespace Tarn::Mirel {

class MIREL_API EditCtrl : public SkinnedControl<CEdit> {
    DECLARE_MESSAGE_MAP()

public:
    EditCtrl();
    ~EditCtrl() override;
};

/// The height given to Create includes the dropped list.
class MIREL_API ComboBox : public SkinnedControl<CComboBox> {
    DECLARE_MESSAGE_MAP()

public:
    ComboBox();
    ~ComboBox() override;
};

/// A combo box whose items can have images. The control factory does not make it.
class MIREL_API ComboBoxEx : public SkinnedControl<CComboBoxEx> {
    DECLARE_MESSAGE_MAP()

public:
    ComboBoxEx();
    ~ComboBoxEx() override;
};

class MIREL_API ListCtrl : public SkinnedControl<CListCtrl> {
    DECLARE_MESSAGE_MAP()

public:
    ListCtrl();
    ~ListCtrl() override;

    /// Scrolls to the item, and selects, focuses and marks it. Other items keep their selection.
    void SelectItem(int item);
};

/// While it does not have the focus, the tree shows its selected item in a grey box.
class MIREL_API TreeCtrl : public SkinnedControl<CTreeCtrl> {
    DECLARE_MESSAGE_MAP()

public:
    TreeCtrl();
    ~TreeCtrl() override;

    /// Passes NM_CUSTOMDRAW on to the parent after the tree's own handling. The parent's result then counts.
    void EnableParentCustomDraw(int enable) { m_parentCustomDraw = enable; }
    int IsEnableParentCustomDraw() const { return m_parentCustomDraw; }

    // These cover the item, the siblings that follow it, and everything below them: with TVI_ROOT, the whole
    // tree.

    void ExpandAll(HTREEITEM item);
    void CollapseAll(HTREEITEM item);
    /// Appends the checked items in display order, and tells whether the list holds anything afterwards.
    int GetCheckedItem(HTREEITEM item, std::list<HTREEITEM>& checked);

    /// Changes everything below the item, but not the item. TVI_ROOT stands for the first root item only.
    void SetCheckChildAllItems(HTREEITEM item, int check);

protected:
    // The same, for an item that is not TVI_ROOT.

    void ExpandRecursiveAll(HTREEITEM item);
    void CollapseRecursiveAll(HTREEITEM item);
    int GetRecursiveCheckedItem(HTREEITEM item, std::list<HTREEITEM>& checked);
    void SetRecursiveCheckChildAllItems(HTREEITEM item, int check);

    afx_msg BOOL OnNMCustomdraw(NMHDR* header, LRESULT* result);

private:
    HTREEITEM Resolve(HTREEITEM item) const { return item == TVI_ROOT ? GetRootItem() : item; }
    void Walk(HTREEITEM first, const std::function<void(HTREEITEM)>& visit);
    void ExpandFrom(HTREEITEM first, UINT action);
    LRESULT DrawStage(NMTVCUSTOMDRAW& draw);
    void FrameItemText(HTREEITEM item);

    int m_parentCustomDraw = 0;
};

}  // namespace Tarn::Mirel
