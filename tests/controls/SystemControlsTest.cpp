/*
 * Runs the library's wrappers of system controls against real windows. One fixture creates a
 * control of each type inside the host window and checks its window class, style and removal.
 * TreeTest builds a small tree before each test, and its helpers turn the expanded and checked
 * states into lists of items, so that a test can change the tree and compare the list in one line.
 * Where the parent has a say, the tests answer through the host's notification handler.
 */
#include "support/WindowTest.h"

#include <mirel/SystemControls.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;

const CRect Place(10, 10, 310, 210);

class SystemControlsTest : public WindowTest {
protected:
    // Creates the control without naming a style, so the style check proves that ChildWindowStyle
    // is the default. The control comes from new and is never deleted here: removing id 5 from the
    // host must take its window away.
    template <class Control>
    void ExpectSystemWindow(const char* systemClass)
    {
        auto* control = new Control;
        EXPECT_TRUE(control->Create(5, &host, Place, skin, nullptr)) << systemClass;
        host.AddControl(control);
        // Kept apart, because the control may not be used once the host has removed it.
        const HWND window = *control;
        char name[MAX_PATH] = "";
        ::GetClassNameA(window, name, MAX_PATH);
        EXPECT_STRCASEEQ(name, systemClass);
        EXPECT_EQ(control->GetStyle() & ChildWindowStyle, ChildWindowStyle);

        host.RemoveControl(5, TRUE);
        EXPECT_FALSE(::IsWindow(window));
    }
};

TEST_F(SystemControlsTest, EachMakesTheSystemsOwnWindow)
{
    ExpectSystemWindow<EditCtrl>(WC_EDITA);
    ExpectSystemWindow<ComboBox>(WC_COMBOBOXA);
    ExpectSystemWindow<ComboBoxEx>(WC_COMBOBOXEXA);
    ExpectSystemWindow<ListCtrl>(WC_LISTVIEWA);
    ExpectSystemWindow<TreeCtrl>(WC_TREEVIEWA);
}

TEST_F(SystemControlsTest, SelectItemScrollsAndKeepsOtherSelections)
{
    ListCtrl list;
    list.Create(ChildWindowStyle | LVS_REPORT, 5, &host, Place, nullptr, nullptr);
    list.InsertColumn(0, L"Camera", LVCFMT_LEFT, 100);
    for (int row = 0; row < 40; ++row)
        list.InsertItem(row, L"Gate");

    list.SelectItem(2);
    list.SelectItem(35);
    EXPECT_EQ(list.GetSelectedCount(), 2U);
    EXPECT_EQ(list.GetSelectionMark(), 35);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 35);
    // Forty rows do not fit into 200 pixels, so row 35 is on the visible page only if selecting it
    // scrolled the list.
    EXPECT_GT(list.GetTopIndex() + list.GetCountPerPage(), 35);
}

class TreeTest : public WindowTest {
protected:
    // North holds Gate and Hall, Hall holds Lift, South holds Yard, and Roof has no children. The
    // check boxes are switched on before the first item goes in.
    TreeTest()
    {
        tree->Create(5, &host, Place, nullptr, nullptr);
        tree->ModifyStyle(0, TVS_CHECKBOXES);
        north = tree->InsertItem(L"North");
        gate = tree->InsertItem(L"Gate", north);
        hall = tree->InsertItem(L"Hall", north);
        lift = tree->InsertItem(L"Lift", hall);
        roof = tree->InsertItem(L"Roof");
        south = tree->InsertItem(L"South");
        yard = tree->InsertItem(L"Yard", south);
    }

    std::vector<HTREEITEM> Expanded() const
    {
        // These three are the items with children, in display order, which the filter keeps.
        std::vector<HTREEITEM> items{north, hall, south};
        std::erase_if(items, [&](HTREEITEM item) { return !tree->GetItemState(item, TVIS_EXPANDED); });
        return items;
    }

    std::list<HTREEITEM> CheckedFrom(HTREEITEM item) const
    {
        std::list<HTREEITEM> checked;
        const int any = tree->GetCheckedItem(item, checked);
        EXPECT_EQ(any != 0, !checked.empty());
        return checked;
    }

    std::unique_ptr<TreeCtrl> tree = std::make_unique<TreeCtrl>();
    HTREEITEM north, gate, hall, lift, roof, south, yard;
};

TEST_F(TreeTest, ExpandingAndCollapsingGoOnPastChildlessSiblings)
{
    tree->ExpandAll(TVI_ROOT);
    EXPECT_THAT(Expanded(), ElementsAre(north, hall, south));
    // Gate has no children, yet the walk must go on to its next sibling and collapse Hall. North,
    // the parent, stays expanded.
    tree->CollapseAll(gate);
    EXPECT_THAT(Expanded(), ElementsAre(north, south));
    tree->CollapseAll(TVI_ROOT);
    EXPECT_THAT(Expanded(), IsEmpty());
}

TEST_F(TreeTest, ChecksReachDescendantsAndAreCollectedInDisplayOrder)
{
    EXPECT_THAT(CheckedFrom(TVI_ROOT), IsEmpty());
    // For the root this checks what lies below the first item, North, but neither North itself nor
    // Yard under South.
    tree->SetCheckChildAllItems(TVI_ROOT, TRUE);
    EXPECT_THAT(CheckedFrom(TVI_ROOT), ElementsAre(gate, hall, lift));

    tree->SetCheck(yard);
    tree->SetCheckChildAllItems(hall, FALSE);
    EXPECT_THAT(CheckedFrom(TVI_ROOT), ElementsAre(gate, hall, yard));
    // Collecting starts at the given item and takes in its later siblings with their descendants,
    // so Roof leads to Yard.
    EXPECT_THAT(CheckedFrom(hall), ElementsAre(hall));
    EXPECT_THAT(CheckedFrom(roof), ElementsAre(yard));

    std::list<HTREEITEM> earlier{gate};
    tree->DeleteAllItems();
    // Found items are added to the caller's list: with an empty tree the earlier entry stays, and
    // the result is still true.
    EXPECT_TRUE(tree->GetCheckedItem(TVI_ROOT, earlier));
    EXPECT_THAT(earlier, ElementsAre(gate));
}

TEST_F(TreeTest, WalksTensOfThousandsOfSiblings)
{
    tree->SetRedraw(FALSE);
    const HTREEITEM last = tree->InsertItem(L"Last", hall);
    tree->SetCheck(last);
    // Inserting at the front puts 20000 siblings before the checked item. A walk that called
    // itself once per sibling would nest that deep.
    for (int i = 0; i < 20000; ++i)
        tree->InsertItem(L"", hall, TVI_FIRST);
    EXPECT_THAT(CheckedFrom(TVI_ROOT), ElementsAre(last));
}

TEST_F(TreeTest, ExpandingReachesItemsThatTheParentAddsOnTheWay)
{
    HTREEITEM added = nullptr;
    host.onNotify = [&](NMHDR& header) {
        if (header.code == TVN_ITEMEXPANDING && RecordOf<NMTREEVIEW>(header).itemNew.hItem == south) {
            added = tree->InsertItem(L"Annex", south, TVI_FIRST);
            // Annex needs a child of its own, since an item without children has nothing to
            // expand. The walk must read South's children after expanding it, or it would miss
            // Annex.
            tree->InsertItem(L"Door", added);
        }
        return 0;
    };
    tree->ExpandAll(TVI_ROOT);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(tree->GetItemState(added, TVIS_EXPANDED));
}

TEST_F(TreeTest, TheSelectionIsAGreyBoxOnlyWithoutTheFocus)
{
    constexpr COLORREF fill = RGB(185, 185, 185);
    constexpr COLORREF frame = RGB(80, 80, 80);
    tree->SelectItem(roof);
    CRect text;
    tree->GetItemRect(roof, &text, TRUE);

    const Snapshot unfocused = Snapshot::OfClient(*tree).Crop(text);
    // The frame colour has to reach all four sides of the text, and the fill must cover more than
    // one row of pixels.
    EXPECT_EQ(CRect(unfocused.Bounds(frame)).Size(), text.Size());
    EXPECT_GT(unfocused.Count(fill), text.Width());

    tree->SetFocus();
    EXPECT_NE(ClientPixel(*tree, text.TopLeft()), frame);
}

TEST_F(TreeTest, TheParentSeesCustomDrawOnlyOnRequestAndThenDecides)
{
    // Sends the host the notification that the tree would send on painting. The answer is the
    // tree's own until the parent's custom draw is enabled.
    const auto prepaint = [&] {
        NMTVCUSTOMDRAW draw{};
        draw.nmcd.hdr = {*tree, 5, NM_CUSTOMDRAW};
        draw.nmcd.dwDrawStage = CDDS_PREPAINT;
        return host.SendMessage(WM_NOTIFY, 5, reinterpret_cast<LPARAM>(&draw));
    };
    host.onNotify = [](NMHDR&) { return CDRF_SKIPDEFAULT; };
    EXPECT_EQ(prepaint(), CDRF_NOTIFYITEMDRAW);
    tree->EnableParentCustomDraw(TRUE);
    EXPECT_EQ(prepaint(), CDRF_SKIPDEFAULT);
}

}  // namespace
}  // namespace Tarn::Testing
