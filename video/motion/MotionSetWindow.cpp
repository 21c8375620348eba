// The window of the motion-zone editor: its life, the drags and the painting.

#include <mirel/MotionSetCtrl.h>

#include "framework/resources/Pen.h"
#include "framework/resources/SkinDrawing.h"
#include "video/Cells.h"
#include "video/Hatch.h"
#include "video/motion/HatchSheet.h"

#include <mirel/DrawHelper.h>

#include <array>

namespace Tarn::Mirel {
namespace {

using Slots = MotionSetSkinSlots;

// A drag is kept this far from the right and the bottom, where the blocks end short of the client area.
constexpr int DragInset = 3;

// The place of a look in BlockLooks is also the number of its hatch in the sheet: MakeHatches
// fills the colours in that order and DrawMarks stamps by that index.
struct BlockLook {
    ZoneGrid::Mark mark;
    std::uint64_t slot;
    COLORREF fallback;
};

// A block takes the first look whose mark it has.
constexpr std::array BlockLooks{
    BlockLook{&ZoneBlock::selectPreview, Slots::SelectPreviewColor, FallbackSetHatch},
    BlockLook{&ZoneBlock::clearPreview, Slots::ClearPreviewColor, FallbackClearHatch},
    BlockLook{&ZoneBlock::test, Slots::TestColor, RGB(255, 160, 0)},
    BlockLook{&ZoneBlock::selected, Slots::SelectedColor, RGB(0, 160, 0)},
};

std::unique_ptr<HatchSheet> MakeHatches(SkinResource* skin)
{
    std::array<COLORREF, BlockLooks.size()> colors{};
    std::ranges::transform(BlockLooks, colors.begin(),
                           [&](const BlockLook& look) { return ColorOr(skin, look.slot, look.fallback); });
    return std::make_unique<HatchSheet>(colors);
}

void DrawStretched(CDC& dc, CBitmap& picture, const CRect& client)
{
    BITMAP description{};
    if (!picture.GetBitmap(&description))
        return;
    const MemoryDC source(dc);
    const SelectScope selected(source, &picture);
    dc.SetStretchBltMode(COLORONCOLOR);
    ::StretchBlt(dc, 0, 0, client.Width(), client.Height(), source, 0, 0, description.bmWidth,
                 description.bmHeight, SRCCOPY);
}

void DrawMarks(CDC& dc, const ZoneGrid& zone, const HatchSheet& hatches)
{
    for (const ZoneBlock& block : zone.Blocks()) {
        // The first match wins. A selected block under a clearing drag has both marks and shows
        // the clear preview, because that look stands before the selected one. A block without a
        // mark gets no hatch.
        const auto* look =
            std::ranges::find_if(BlockLooks, [&](const BlockLook& l) { return block.*l.mark; });
        if (look != BlockLooks.end())
            hatches.Stamp(dc, block.rect, static_cast<int>(look - BlockLooks.begin()));
    }
}

// Each column gives the line at its left and each row the line at its top. The far edges of the
// last blocks get none here; the outline of the client area closes the grid.
void DrawGrid(CDC& dc, const ZoneGrid& zone, const CRect& client, COLORREF color)
{
    DrawOutline(dc, client, color);
    // back() and At() below need at least one block.
    if (zone.Blocks().empty())
        return;

    const PenScope pen(dc, color);
    const CRect last = zone.Blocks().back().rect;
    for (int column = 0; column < zone.Columns(); ++column) {
        const int x = zone.At({column, 0}).rect.left;
        DrawHelper::DrawLine(dc, {x, 0}, {x, last.bottom});
    }
    for (int row = 0; row < zone.Rows(); ++row) {
        const int y = zone.At({0, row}).rect.top;
        DrawHelper::DrawLine(dc, {0, y}, {last.right, y});
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(MotionSetCtrl, DragControl)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

MotionSetCtrl::MotionSetCtrl() : DragControl(L"Mirel - MotionSetCtrl", LeftPressFocus::Always) {}

// Defaulted here, where HatchSheet is a complete type, as deleting m_hatches requires.
MotionSetCtrl::~MotionSetCtrl() = default;

int MotionSetCtrl::OnCreate(CREATESTRUCT* create)
{
    // Returning -1 makes the creation of the window fail.
    if (DragControl::OnCreate(create) != 0)
        return -1;
    // Without a sheet PaintCells leaves out the marks and still draws the background and the grid.
    if (GetSkinResource())
        m_hatches = MakeHatches(GetSkinResource());
    SetZoneCount(1);
    SetCurZone(0);
    SetBlockCount(0, 1, 1);
    return 0;
}

void MotionSetCtrl::OnDestroy()
{
    m_zones.clear();
    m_hatches.reset();
    DragControl::OnDestroy();
}

void MotionSetCtrl::LayOutCells()
{
    RecalcLayout(CurrentZone);
}

// Outside multi-selection a press first resets the zone, and a right press does no more than that.
// Otherwise the left button starts a selecting drag and the right one a clearing drag.
int MotionSetCtrl::OnMousePress(UINT button, CPoint point)
{
    if (!TakeFocus() || !GetZone(m_curZone))
        return 1;
    if (!m_multiSelection) {
        Reset(m_curZone);
        if (button == RightButton)
            return 1;
    }

    Zone& zone = *GetZone(m_curZone);
    std::optional<CPoint> cell = zone.CellAt(point);
    if (!cell)
        cell = NearestCell(zone, point);
    if (!cell)
        return 1;

    // The other button may have a drag running. Its preview stays on the pressed block alone.
    const ZoneBlock pressed = zone.At(*cell);
    ForgetDrag();
    zone.At(*cell) = pressed;
    // Both start at the pressed cell, so FollowPointer does nothing until the pointer reaches
    // another one.
    m_anchorCell = m_currentCell = *cell;
    SetBlock(*cell, *cell, 1, button == LeftButton ? DragSelect : DragClear);
    HoldMouse();
    return 1;
}

// Rebuilds the preview from the anchor for each new cell instead of adding to it, so that blocks
// the pointer has gone back over lose their preview.
void MotionSetCtrl::FollowPointer(UINT flags, CPoint point)
{
    const Zone* zone = GetZone(m_curZone);
    if (!HoldsMouse() || !zone)
        return;
    const CPoint cell = NearestCell(*zone, point).value_or(CPoint(0, 0));
    // Moves within one cell change nothing and cost no repaint.
    if (cell == m_currentCell)
        return;
    ForgetDrag();
    m_currentCell = cell;
    // The left button decides: with both held down the drag selects.
    SetBlock(m_anchorCell, cell, 1, flags & MK_LBUTTON ? DragSelect : DragClear);
    Redraw();
}

// Ends the drag by writing its rectangle with DragNone, as selected for the left button and as
// cleared for the right. Without a nearest cell the last one followed is the far corner.
int MotionSetCtrl::OnMouseRelease(UINT button, CPoint point)
{
    const Zone* zone = GetZone(m_curZone);
    if (!HoldsMouse() || !zone)
        return 0;
    MotionSetBlockNotify record{};
    record.selected = button == LeftButton;
    SetBlock(m_anchorCell, NearestCell(*zone, point).value_or(m_currentCell), record.selected, DragNone);

    // The parent may destroy the control while it handles the notification, so self has to be
    // asked before the window is touched again.
    const LifeWatch self(*this);
    if (ReleaseMouse())
        NotifyParent(MotionSetNotifyBlockChange, record.hdr);
    if (self)
        Redraw();  // The parent may have answered with SetWindowRect, which does not redraw.
    return 1;
}

// Clears the two preview marks alone; what is selected stays.
void MotionSetCtrl::ForgetDrag()
{
    if (Zone* zone = GetZone(m_curZone)) {
        zone->Fill(&ZoneBlock::selectPreview, 0);
        zone->Fill(&ZoneBlock::clearPreview, 0);
    }
}

// Clamps the point before the lookup, so a drag can leave the window and still reach the border
// cells. In a client area 100 wide, x = 150 becomes 97.
std::optional<CPoint> MotionSetCtrl::NearestCell(const Zone& zone, CPoint point) const
{
    const CRect client = ClientRect();
    return zone.CellAt(ClampPoint(point, {0, 0}, {client.right - DragInset, client.bottom - DragInset}));
}

// The order matters: the background covers the whole area, the hatches go over it, and the grid
// comes last so that its lines stay visible.
void MotionSetCtrl::PaintCells(CDC& dc, const CRect& client)
{
    if (m_background.GetSafeHandle())
        DrawStretched(dc, m_background, client);
    else
        DrawSlot(dc, GetSkinResource(), Slots::Background, client);

    const Zone* zone = GetZone(m_curZone);
    if (!zone)
        return;
    if (m_hatches)
        DrawMarks(dc, *zone, *m_hatches);
    DrawGrid(dc, *zone, client, ColorOr(GetSkinResource(), Slots::GridColor, FallbackGridLine));
}

void MotionSetCtrl::FillDotRect(CDC* dc, CRect rect, COLORREF color)
{
    DrawHatch(dc->GetSafeHdc(), rect, color);
}

}  // namespace Tarn::Mirel
