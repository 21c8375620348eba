// What holds for each of the three controls whose cells are dragged over.

#include "DragFixture.h"

#include <mirel/ButtonWidget.h>
#include <mirel/ChannelSelCtrl.h>
#include <mirel/GridCheckCtrl.h>
#include <mirel/MotionSetCtrl.h>

namespace Tarn::Testing {
namespace {

using namespace Mirel;

const CSize Size(400, 300);
const CPoint From(150, 50);
// With four cells a side this point lies in the last cell of each control, and From in the first
// row, so a drag between them covers the last cell.
const CPoint To(390, 290);

// The overloads give the typed tests one name for filling a control with side by side cells.
void MakeCells(MotionSetCtrl& control, int side)
{
    control.SetBlockCount(0, side);
}

void MakeCells(ChannelSelCtrl& control, int side)
{
    std::set<int> ids;
    for (int id = 0; id < side * side; ++id)
        ids.insert(id);
    control.SetColumnCount(side);
    control.SetChannel(ids);
}

void MakeCells(GridCheckCtrl& control, int side)
{
    control.SetRowColCount(side, side);
}

bool IsLastCellSet(MotionSetCtrl& control)
{
    int side = 0;
    std::uint64_t masks[MotionSetCtrl::MaxMaskCount]{};
    control.GetBlockCount(0, side);
    // Bit side - 1 of the last mask is the last column of the last row. GetBlock refuses a count
    // of 0, so the index -1 is not read for a zone without blocks.
    return control.GetBlock(0, masks, side) && masks[side - 1] >> (side - 1);
}

bool IsLastCellSet(ChannelSelCtrl& control)
{
    std::set<int> ids;
    return control.GetSelectedChannel(ids);
}

bool IsLastCellSet(GridCheckCtrl& control)
{
    return control.GetCheck(control.GetRowCount() - 1, control.GetColCount() - 1);
}

// The base class depends on Control, so inherited members need this-> to be found.
template <class Control>
class DragControlTest : public DragFixture<Control> {
protected:
    DragControlTest() { this->skin.FillRange(0, 5).Fill({7, 8}); }

    void CreateWithCells()
    {
        this->Create(Size);
        MakeCells(this->control, 4);
    }

    void StartDrag()
    {
        this->mouse.Press(From);
        this->mouse.MoveTo(To);
    }

    void ExpectNothingApplied()
    {
        EXPECT_FALSE(IsLastCellSet(this->control));
        EXPECT_THAT(this->host.notifications, IsEmpty());
    }
};

using Controls = testing::Types<MotionSetCtrl, ChannelSelCtrl, GridCheckCtrl>;
TYPED_TEST_SUITE(DragControlTest, Controls);

TYPED_TEST(DragControlTest, ALostCaptureAppliesNothingAndRemovesThePreview)
{
    this->CreateWithCells();
    const Snapshot idle = this->Snap();
    this->StartDrag();
    EXPECT_EQ(::GetFocus(), this->control.m_hWnd);
    // Without a visible preview here, the later comparison with the idle picture would prove
    // nothing.
    EXPECT_NE(this->Snap(), idle);

    ::SetCapture(this->host);
    EXPECT_EQ(this->Snap(), idle);
    ::ReleaseCapture();
    // The button comes up after the capture has gone, which must not apply the drag belatedly.
    this->mouse.Release();
    this->ExpectNothingApplied();
}

TYPED_TEST(DragControlTest, ReplacingTheCellsEndsADrag)
{
    this->CreateWithCells();
    this->StartDrag();
    MakeCells(this->control, 2);
    EXPECT_EQ(::GetCapture(), nullptr);
    this->mouse.Release();
    this->ExpectNothingApplied();
}

TYPED_TEST(DragControlTest, TheParentMayReplaceDestroyOrDeleteInsideTheNotification)
{
    // Each reaction runs while the control is still sending its notification. The deletion must
    // stay last, because control is a reference to the object that owner holds and every turn
    // begins by using it.
    const std::function<void()> reactions[] = {
        [&] { MakeCells(this->control, 1); },
        [&] { this->control.DestroyWindow(); },
        [&] { this->owner.reset(); },
    };
    for (const auto& reaction : reactions) {
        this->control.DestroyWindow();
        this->CreateWithCells();
        this->host.ForgetEvents();
        this->host.onNotify = [&](NMHDR&) { return reaction(), 0; };
        this->mouse.Drag(From, To);
        this->mouse.Park();
        EXPECT_THAT(this->host.notifications, ElementsAre(Event{this->Id, -98}));
        EXPECT_EQ(::GetCapture(), nullptr);
    }
}

TYPED_TEST(DragControlTest, AWidgetOverTheCellsIsDrawnAndKeepsItsClicks)
{
    // This skin is a local and goes before the fixture's control does, so the test destroys the
    // window at its end, while the skin still exists.
    TestSkin buttonSkin;
    buttonSkin->AddImage(ButtonSkinSlots::Background, this->skin.Fill({99}), 99);
    this->CreateWithCells();
    auto* button = new ButtonWidget;
    button->Create(WidgetStyleVisible, 1, CRect(350, 250, 400, 300), buttonSkin, nullptr);
    this->control.AddWidget(button);
    EXPECT_EQ(this->Drawn(99), CRect(350, 250, 400, 300));

    this->mouse.Click(To);
    this->ExpectNothingApplied();
    this->control.DestroyWindow();
}

TYPED_TEST(DragControlTest, WorksWithoutASkinAndBeforeAndAfterItsWindow)
{
    MakeCells(this->control, 3);
    ASSERT_TRUE(this->control.Create(this->Id, &this->host, CRect({0, 0}, Size), nullptr, nullptr));
    MakeCells(this->control, 4);
    this->mouse.Drag(From, To);
    EXPECT_TRUE(IsLastCellSet(this->control));
    // Even with nothing to draw, the control must validate its window, or Windows would go on
    // asking it to paint.
    EXPECT_FALSE(::GetUpdateRect(this->control, nullptr, FALSE));

    this->StartDrag();
    this->control.DestroyWindow();
    // The finished drag had set the last cell, so the destroyed window must take the earlier
    // selection with it as well as the drag in progress.
    EXPECT_FALSE(IsLastCellSet(this->control));
    MakeCells(this->control, 2);
}

TYPED_TEST(DragControlTest, ALifeWithDragsAndTinySizesLeaksNothing)
{
    const auto live = [&] {
        this->CreateWithCells();
        this->StartDrag();
        // The window shrinks in mid-drag to fewer pixels than it has cells, and to none, before it
        // gets its full size back for the release.
        for (const CSize size : {CSize(3, 2), CSize(0, 0), CSize(1, 1), Size}) {
            this->Resize(size);
            this->mouse.MoveTo({size.cx, size.cy});
        }
        this->mouse.Release();
        this->control.DestroyWindow();
    };
    EXPECT_EQ(GdiObjectsLeakedBy(live), 0);
}

}  // namespace
}  // namespace Tarn::Testing
