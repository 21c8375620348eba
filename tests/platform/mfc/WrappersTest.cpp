#include "Probe.h"
#include "support/GdiLeakCheck.h"
#include "support/Pixels.h"

#include <afxcmn.h>

namespace Tarn::Testing {
namespace {

class OwnEdit : public CEdit {
    DECLARE_DYNAMIC(OwnEdit)

    // A host may override these; the layer never calls them.
    void Serialize(CArchive& archive) override { CEdit::Serialize(archive); }
    void AssertValid() const override { CEdit::AssertValid(); }
    void Dump(CDumpContext& context) const override { CEdit::Dump(context); }
};

IMPLEMENT_DYNAMIC(OwnEdit, CEdit)

TEST(WrappersTest, RunTimeClassesChainAcrossModules)
{
    OwnEdit edit;
    EXPECT_STREQ(static_cast<CObject&>(edit).GetRuntimeClass()->m_lpszClassName, "OwnEdit");
    EXPECT_TRUE(edit.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_EQ(DYNAMIC_DOWNCAST(CWnd, &edit), &edit);
    EXPECT_EQ(DYNAMIC_DOWNCAST(CDialog, &edit), nullptr);
}

TEST(WrappersTest, RectanglesExcludeTheirFarEdgesAndMixWithThePlainTypes)
{
    CRect rect(30, 40, 10, 20);
    EXPECT_TRUE(rect.IsRectEmpty());
    rect.NormalizeRect();
    EXPECT_TRUE(rect.PtInRect({10, 20}));
    EXPECT_FALSE(rect.PtInRect({30, 39}) || rect.PtInRect({29, 40}));
    rect.DeflateRect(1, 2, 3, 4);
    EXPECT_EQ(rect - rect.TopLeft(), (RECT{0, 0, 16, 14}));
    EXPECT_EQ(rect & CRect(0, 0, 15, 99), CRect(11, 22, 15, 36));
    EXPECT_EQ(rect.TopLeft(), CPoint(POINT{11, 22}));
    EXPECT_EQ(rect.BottomRight() - rect.TopLeft(), rect.Size());
}

TEST(WrappersTest, APointerMapCanBeEmptiedDuringAWalk)
{
    int cells[3]{};
    CMapPtrToPtr map;
    for (int& cell : cells)
        map.SetAt(&cell, &cell);
    for (POSITION position = map.GetStartPosition(); position;) {
        void* key = nullptr;
        void* value = nullptr;
        map.GetNextAssoc(position, key, value);
        ++*static_cast<int*>(value);
        map.RemoveKey(key);
    }
    EXPECT_THAT(cells, testing::Each(1));
    EXPECT_TRUE(map.IsEmpty());
}

TEST(WrappersTest, DrawingRestoresSelectionsAndLeaksNothing)
{
    const Canvas canvas(8, 8);
    CDC* const target = CDC::FromHandle(canvas.Dc());
    const auto draw = [&] {
        CBitmap bitmap;
        CBrush brush(Colors::Red);
        CDC memory;
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(target, 8, 8) && memory.CreateCompatibleDC(target));
        EXPECT_FALSE(brush.CreateSolidBrush(Colors::Blue));
        CBitmap* const oldBitmap = memory.SelectObject(&bitmap);
        memory.FillSolidRect(0, 0, 7, 7, Colors::White);
        FillRect(memory, CRect(1, 1, 7, 7), brush);
        target->BitBlt(0, 0, 8, 8, &memory, 0, 0, SRCCOPY);
        EXPECT_EQ(memory.SelectObject(oldBitmap)->m_hObject, bitmap.m_hObject);
        const CClientDC screen(nullptr);
    };
    EXPECT_EQ(GdiObjectsLeakedBy(draw), 0);
    EXPECT_EQ(CRect(1, 1, 7, 7), canvas.Snap().Bounds(Colors::Red));
    EXPECT_EQ(CRect(0, 0, 7, 7), canvas.Snap().Bounds(Colors::White));
}

class SystemControlsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(parent.OpenTopLevel()); }

    ProbeWnd parent;
    const CRect place{0, 0, 200, 150};
    const std::wstring longText = std::wstring(1000, L'Ж');
};

TEST_F(SystemControlsTest, ComboBoxesGiveTheirItemsBack)
{
    CComboBox plain;
    CComboBoxEx extended;
    ASSERT_TRUE(plain.Create(CBS_DROPDOWNLIST, place, &parent, 1) &&
                extended.Create(CBS_DROPDOWNLIST, place, &parent, 2));
    std::wstring label = L"Camera";
    COMBOBOXEXITEM item{};
    item.mask = CBEIF_TEXT;
    item.pszText = label.data();
    extended.InsertItem(&item);
    plain.AddString(label.c_str());

    for (const CComboBox* const box : std::initializer_list<CComboBox*>{&plain, &extended}) {
        CString text;
        box->GetLBText(0, text);
        EXPECT_TRUE(text == L"Camera" && text == CString(L"Camera"));
        box->GetLBText(1, text);
        EXPECT_STREQ(text, L"");
    }

    EXPECT_EQ(plain.InsertString(0, L"Door"), 0);
    plain.SetItemData(1, 1ULL << 40);
    EXPECT_EQ(plain.DeleteString(0), 1);
    EXPECT_EQ(plain.GetItemData(0), 1ULL << 40);
    plain.ResetContent();
    EXPECT_EQ(plain.GetCount(), 0);

    item.mask = CBEIF_LPARAM;
    item.lParam = 7;
    EXPECT_TRUE(extended.SetItem(&item));
    item.lParam = 0;
    EXPECT_TRUE(extended.GetItem(&item));
    EXPECT_EQ(item.lParam, 7);
    extended.DeleteItem(0);
    EXPECT_EQ(extended.GetCount(), 0);
}

TEST_F(SystemControlsTest, AListGivesBackTextsOfAnyLengthDataAndState)
{
    CListCtrl list;
    ASSERT_TRUE(list.Create(LVS_REPORT, place, &parent, 1));
    list.InsertColumn(0, L"Name");
    list.InsertColumn(1, L"Note", LVCFMT_LEFT, 80);
    list.InsertItem(0, L"first");
    list.InsertItem(1, L"second");
    list.SetItemText(1, 1, longText.c_str());
    list.SetItemData(1, 1ULL << 40);
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);

    EXPECT_STREQ(list.GetItemText(1, 0), L"second");
    EXPECT_STREQ(list.GetItemText(1, 1), longText.c_str());
    EXPECT_STREQ(list.GetItemText(2, 0), L"");
    EXPECT_EQ(list.GetItemData(1), 1ULL << 40);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);

    list.DeleteItem(0);
    EXPECT_STREQ(list.GetItemText(0, 0), L"second");
    list.DeleteAllItems();
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(SystemControlsTest, ATreeGivesBackItsShapeTextsAndChecks)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE, place, &parent, 1));
    const HTREEITEM root = tree.InsertItem(L"root");
    const HTREEITEM leaf = tree.InsertItem(longText.c_str(), root);
    EXPECT_EQ(tree.GetChildItem(tree.GetRootItem()), leaf);
    EXPECT_TRUE(tree.ItemHasChildren(root) && !tree.ItemHasChildren(leaf));
    EXPECT_EQ(tree.GetParentItem(leaf), root);
    EXPECT_STREQ(tree.GetItemText(leaf), longText.c_str());
    tree.SetItemText(root, L"renamed");
    tree.SetItemData(root, 1ULL << 40);
    EXPECT_STREQ(tree.GetItemText(root), L"renamed");
    EXPECT_EQ(tree.GetItemData(root), 1ULL << 40);

    EXPECT_FALSE(tree.GetCheck(leaf));
    for (const BOOL check : {TRUE, FALSE}) {
        tree.SetCheck(leaf, check);
        EXPECT_EQ(tree.GetCheck(leaf), check);
    }

    CRect rect;
    EXPECT_FALSE(tree.GetItemRect(leaf, rect, TRUE));
    tree.Expand(root, TVE_EXPAND);
    EXPECT_TRUE(tree.GetItemRect(leaf, rect, TRUE));
    EXPECT_GT(rect.top, 0);
}

}  // namespace
}  // namespace Tarn::Testing
