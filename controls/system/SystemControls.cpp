#include <mirel/SystemControls.h>

namespace Tarn::Mirel {

BEGIN_MESSAGE_MAP(EditCtrl, CEdit)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

EditCtrl::EditCtrl() : SkinnedControl(L"Mirel - EditCtrl") {}

EditCtrl::~EditCtrl() = default;

BEGIN_MESSAGE_MAP(ComboBox, CComboBox)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

ComboBox::ComboBox() : SkinnedControl(L"Mirel - ComboBox") {}

ComboBox::~ComboBox() = default;

BEGIN_MESSAGE_MAP(ComboBoxEx, CComboBoxEx)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

ComboBoxEx::ComboBoxEx() : SkinnedControl(L"Mirel - ComboBoxEx") {}

ComboBoxEx::~ComboBoxEx() = default;

BEGIN_MESSAGE_MAP(ListCtrl, CListCtrl)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

ListCtrl::ListCtrl() : SkinnedControl(L"Mirel - ListCtrl") {}

ListCtrl::~ListCtrl() = default;

void ListCtrl::SelectItem(int item)
{
    constexpr UINT state = LVIS_SELECTED | LVIS_FOCUSED;
    const LifeWatch self(*this);
    EnsureVisible(item, FALSE);
    if (!self)
        return;
    SetSelectionMark(item);
    SetItemState(item, state, state);
}

}  // namespace Tarn::Mirel
