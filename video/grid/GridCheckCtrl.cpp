#include <mirel/GridCheckCtrl.h>

#include "video/Cells.h"

namespace Tarn::Mirel {

int GridCheckCtrl::Axis::SetText(std::uint64_t index, std::wstring text)
{
    if (index >= headers.size())
        return 0;
    headers[index].text = std::move(text);
    return 1;
}

int GridCheckCtrl::Axis::SetData(std::uint64_t index, BYTE* data)
{
    if (index >= headers.size())
        return 0;
    headers[index].data = data;
    return 1;
}

BYTE* GridCheckCtrl::Axis::Data(std::uint64_t index) const
{
    return index < headers.size() ? headers[index].data : nullptr;
}

void GridCheckCtrl::Axis::SetHeaderSize(int size)
{
    shownSize = std::max(size, 0);
    shown = true;
}

int GridCheckCtrl::Axis::Edge(std::uint64_t index, int start, int end) const
{
    // Rounding could leave the last pixel in no cell, and a drag that leaves the window ends on that pixel.
    if (index == count)
        return end;
    return CellEdge(static_cast<double>(index), static_cast<double>(count), end - start, start);
}

BEGIN_MESSAGE_MAP(GridCheckCtrl, DragControl)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

GridCheckCtrl::GridCheckCtrl() : DragControl(L"Mirel - GridCheckCtrl", LeftPressFocus::UnlessOnWidget) {}

void GridCheckCtrl::OnDestroy()
{
    DropCells();
    DragControl::OnDestroy();
}

void GridCheckCtrl::DropCells()
{
    m_values.clear();
    m_rows.headers.clear();
    m_cols.headers.clear();
}

void GridCheckCtrl::RemoveAll()
{
    DropCells();
    ReleaseMouse();
}

void GridCheckCtrl::SetRowColCount(std::uint64_t rows, std::uint64_t cols)
{
    if (rows > MaxCount || cols > MaxCount)
        return;
    // Everything is allocated first, so that running out of memory leaves the old grid whole.
    std::vector<std::uint64_t> values(rows * cols);
    std::vector<GridHeader> rowHeaders(rows);
    std::vector<GridHeader> colHeaders(cols);
    m_values = std::move(values);
    m_rows.headers = std::move(rowHeaders);
    m_cols.headers = std::move(colHeaders);
    m_rows.count = rows;
    m_cols.count = cols;
    RecalcLayout(FALSE);
    Redraw();
    ReleaseMouse();
}

bool GridCheckCtrl::HasCell(std::uint64_t row, std::uint64_t col) const
{
    return row < m_rows.headers.size() && col < m_cols.headers.size();
}

std::uint64_t GridCheckCtrl::GetCheck(std::uint64_t row, std::uint64_t col) const
{
    return HasCell(row, col) ? m_values[IndexOf(row, col)] : 0;
}

int GridCheckCtrl::SetCheck(std::uint64_t row, std::uint64_t col, std::uint64_t value, int redraw)
{
    if (!HasCell(row, col))
        return 0;
    m_values[IndexOf(row, col)] = value;
    ReportChange(redraw);
    return 1;
}

void GridCheckCtrl::SetAllCheck(std::uint64_t value, int redraw)
{
    std::ranges::fill(m_values, value);
    ReportChange(redraw);
}

void GridCheckCtrl::ReportChange(int redraw)
{
    if (redraw)
        Redraw();
    NotifyParent(GridCheckNotifyCheckChange);
}

void GridCheckCtrl::ShowHeaders(Axis& axis, int show, int redraw)
{
    axis.shown = show != 0;
    if (redraw)
        Redraw();
}

void GridCheckCtrl::LayOutCells()
{
    RecalcLayout(TRUE);
}

void GridCheckCtrl::RecalcLayout(int invalidate)
{
    const CRect client = ClientRect();
    if (client.IsRectEmpty() || m_values.empty())
        return;
    const CRect area(ToPixels(GetRowHeaderWidth()), ToPixels(GetColHeaderHeight()), client.right,
                     client.bottom);
    for (std::uint64_t row = 0; row < m_rows.count; ++row) {
        m_rows.headers[row].rect = {0, m_rows.Edge(row, area.top, area.bottom), area.left,
                                    m_rows.Edge(row + 1, area.top, area.bottom)};
    }
    for (std::uint64_t col = 0; col < m_cols.count; ++col) {
        m_cols.headers[col].rect = {m_cols.Edge(col, area.left, area.right), 0,
                                    m_cols.Edge(col + 1, area.left, area.right), area.top};
    }
    if (invalidate)
        Redraw();
}

CRect GridCheckCtrl::CellRect(CPoint cell) const
{
    const CRect& row = m_rows.headers[cell.y].rect;
    const CRect& col = m_cols.headers[cell.x].rect;
    return {col.left, row.top, col.right, row.bottom};
}

std::optional<CPoint> GridCheckCtrl::CellAt(CPoint point) const
{
    const auto row = std::ranges::find_if(m_rows.headers, [&](const GridHeader& header) {
        return header.rect.top <= point.y && point.y < header.rect.bottom;
    });
    const auto col = std::ranges::find_if(m_cols.headers, [&](const GridHeader& header) {
        return header.rect.left <= point.x && point.x < header.rect.right;
    });
    if (row == m_rows.headers.end() || col == m_cols.headers.end())
        return std::nullopt;
    return CPoint(static_cast<int>(col - m_cols.headers.begin()),
                  static_cast<int>(row - m_rows.headers.begin()));
}

std::optional<CPoint> GridCheckCtrl::NearestCell(CPoint point) const
{
    const CRect client = ClientRect();
    return CellAt(ClampPoint(point, {GetRowHeaderWidth(), GetColHeaderHeight()},
                             {client.right - 1, client.bottom - 1}));
}

int GridCheckCtrl::HitTest(const POINT& point, std::uint64_t& row, std::uint64_t& col) const
{
    const std::optional<CPoint> cell = CellAt(point);
    if (!cell)
        return 0;
    row = cell->y;
    col = cell->x;
    return 1;
}

int GridCheckCtrl::OnMousePress(UINT button, CPoint point)
{
    if (!TakeFocus())
        return 0;
    const std::optional<CPoint> cell = CellAt(point);
    if (!cell || (button == RightButton && HasStyle(GridCheckStyleNoRightDrag)))
        return 0;
    m_pressCell = m_endCell = *cell;
    m_dragSets = button == LeftButton && m_dragCheck != 0;
    HoldMouse();
    return 1;
}

void GridCheckCtrl::FollowPointer(UINT, CPoint point)
{
    if (!HoldsMouse())
        return;
    if (const std::optional<CPoint> cell = NearestCell(point)) {
        m_endCell = *cell;
        Redraw();
    }
}

int GridCheckCtrl::OnMouseRelease(UINT button, CPoint point)
{
    if (!HoldsMouse())
        return 0;
    const std::optional<CPoint> end = NearestCell(point);
    if (!end) {
        ReleaseMouse();
        return 0;
    }

    const CRect cells = CellsBetween(m_pressCell, *end);
    for (int row = cells.top; row < cells.bottom; ++row)
        std::fill_n(&m_values[IndexOf(row, cells.left)], cells.Width(),
                    button == LeftButton ? m_dragCheck : 0);
    if (ReleaseMouse())
        ReportChange(TRUE);
    return 1;
}

void GridCheckCtrl::ForgetDrag()
{
    m_pressCell = m_endCell = {0, 0};
}

}  // namespace Tarn::Mirel
