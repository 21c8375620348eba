#include <mirel/GridCheckCtrl.h>

#include "framework/resources/Pen.h"
#include "framework/resources/SkinDrawing.h"
#include "video/Cells.h"
#include "video/Hatch.h"

#include <mirel/DrawHelper.h>
#include <mirel/FontResource.h>

namespace Tarn::Mirel {
namespace {

using Slots = GridCheckSkinSlots;

constexpr int OutlineWidth = 4;

std::optional<COLORREF> ValueColor(const SkinResource& skin, std::uint64_t value)
{
    // The largest values would wrap round to the slots of the other colours.
    const std::uint64_t slot = Slots::ValueColor + value;
    COLORREF color = 0;
    return slot >= Slots::ValueColor && skin.GetColor(slot, color) ? std::optional(color) : std::nullopt;
}

COLORREF Brighten(COLORREF color, int raise, double factor)
{
    const auto brighter = [&](int part) { return std::min(static_cast<int>((part + raise) * factor), 255); };
    return RGB(brighter(GetRValue(color)), brighter(GetGValue(color)), brighter(GetBValue(color)));
}

COLORREF OutlinedFillColor(COLORREF color)
{
    return Brighten(color, 32, 1);
}

COLORREF OutlineColor(COLORREF color)
{
    return Brighten(color, 128, 1.5);
}

}  // namespace

struct GridCheckCtrl::Preview {
    CRect cells;
    COLORREF color;
    bool hatched;
    bool outlined;

    void DrawOver(CDC& dc, CRect cellRect) const
    {
        if (hatched)
            FillDotRect(&dc, cellRect, color);
        else
            dc.FillSolidRect(cellRect, outlined ? OutlinedFillColor(color) : color);
    }
};

void GridCheckCtrl::PaintCells(CDC& dc, const CRect& client)
{
    const std::optional<Preview> preview = DragPreview();
    DrawSlot(dc, GetSkinResource(), Slots::Background, client);
    DrawValues(dc, preview);
    if (preview && preview->outlined)
        DrawOutline(dc, CellRect(m_pressCell) | CellRect(m_endCell), OutlineColor(preview->color),
                    OutlineWidth);
    DrawHeaders(dc, client);
}

std::optional<GridCheckCtrl::Preview> GridCheckCtrl::DragPreview() const
{
    if (!HoldsMouse())
        return std::nullopt;
    SkinResource* skin = GetSkinResource();
    const bool hatched = !m_dragSets || !HasStyle(GridCheckStyleValuePreview);
    const COLORREF hatchColor = m_dragSets ? ColorOr(skin, Slots::SetPreviewColor, FallbackSetHatch)
                                           : ColorOr(skin, Slots::ClearPreviewColor, FallbackClearHatch);
    const std::optional<COLORREF> color = hatched ? hatchColor : ValueColor(*skin, m_dragCheck);
    if (!color)
        return std::nullopt;
    return Preview{CellsBetween(m_pressCell, m_endCell), *color, hatched, HasStyle(GridCheckStyleOutline)};
}

void GridCheckCtrl::DrawValues(CDC& dc, const std::optional<Preview>& preview) const
{
    for (CPoint cell(0, 0); HasCell(cell.y, 0); ++cell.y) {
        for (cell.x = 0; HasCell(cell.y, cell.x); ++cell.x) {
            if (const std::optional<COLORREF> color =
                    ValueColor(*GetSkinResource(), GetCheck(cell.y, cell.x)))
                dc.FillSolidRect(CellRect(cell), *color);
            if (preview && preview->cells.PtInRect(cell))
                preview->DrawOver(dc, CellRect(cell));
        }
    }
}

// Each header brings the grid line that runs from its top-left corner across the cells.
void GridCheckCtrl::DrawHeaders(CDC& dc, const CRect& client)
{
    SkinResource* skin = GetSkinResource();
    const PenScope pen(dc, ColorOr(skin, Slots::GridColor, FallbackGridLine));
    const auto draw = [&](const GridHeader& header, CPoint lineEnd) {
        DrawHelper::DrawLine(dc, header.rect.TopLeft(), lineEnd);
        DrawLabel(dc, GetFont(TextFontSlot), ColorOr(skin, Slots::HeaderTextColor), header.text, header.rect,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    };
    for (const GridHeader& header : m_rows.headers)
        draw(header, {client.right, header.rect.top});
    for (const GridHeader& header : m_cols.headers)
        draw(header, {header.rect.left, client.bottom});
}

void GridCheckCtrl::FillDotRect(CDC* dc, CRect& rect, COLORREF color)
{
    DrawHatch(dc->GetSafeHdc(), rect, color);
}

}  // namespace Tarn::Mirel
