/*
 * Keeps the blocks of a zone, their marks and their pixel rectangles, and converts a selection to
 * and from a rectangle in the host's own coordinate space. Resize replaces the blocks and carries
 * the selection over where the counts allow it, but not the rectangles, so LayOut has to run
 * before CellAt, SelectRect or SelectionBounds can give useful answers. The client size given to
 * those last two should be the one LayOut used, since they compare against the stored rectangles.
 * Cell loops go through ForEachCell, which clips to the grid.
 */
#include <mirel/ZoneGrid.h>

#include "video/Cells.h"

#include <climits>

namespace Tarn::Mirel {
namespace {

// Hosts store zones as rectangles. These must give the same blocks for ever, so the scaling stays in single
// precision and every rounding stays where it is.
class Scale {
public:
    // The factor is client pixels per unit of space: 100 pixels for a space of 200 give 0.5. An
    // empty space gives 0 instead of a division by zero.
    Scale(int clientLength, int spaceLength)
        : m_clientLength(clientLength), m_spaceLength(static_cast<float>(spaceLength)),
          m_factor(spaceLength == 0 ? 0 : static_cast<float>(clientLength) / m_spaceLength)
    {}

    // The way back to space divides by the factor, so SelectionBounds must turn a zero away first.
    bool IsZero() const { return m_factor == 0; }

    // Starts are held at 0 and ends at the full length, so a rectangle reaching past the space is
    // cut to it.
    int StartToClient(int start) const { return ToPixels(std::max(Rounded(start), 0.0)); }
    int EndToClient(int end) const { return ToPixels(std::min(Rounded(end), m_clientLength)); }
    int StartToSpace(int start) const { return ToInt(std::max(Unscaled(start), 0.0F)); }
    int EndToSpace(int end) const { return ToInt(std::min(Unscaled(end), m_spaceLength)); }

private:
    // Converting a double outside the range of int is undefined, hence the clamp before the cast.
    static int ToInt(double value) { return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX)); }

    double Rounded(int value) const { return static_cast<float>(value) * m_factor + 0.5; }
    float Unscaled(int value) const { return static_cast<float>(value) / m_factor; }

    double m_clientLength;
    float m_spaceLength;
    float m_factor;
};

// One pixel smaller on every side, so that sharing an edge is not touching.
CRect Inside(const CRect& rect)
{
    return {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
}

bool Touches(const CRect& block, const CRect& area)
{
    const bool hasCornerIn =
        area.PtInRect({block.left, block.top}) || area.PtInRect({block.right, block.top}) ||
        area.PtInRect({block.left, block.bottom}) || area.PtInRect({block.right, block.bottom});
    return hasCornerIn || (block.left <= area.left && block.top <= area.top && block.right >= area.right &&
                           block.bottom >= area.bottom);
}

}  // namespace

// Visits, row by row, those of the cells that exist.
template <class Action>
void ZoneGrid::ForEachCell(const CRect& cells, Action action) const
{
    // Clipping here lets Write and Read take counts larger than the grid.
    const CRect all = AllCells();
    for (LONG row = std::max(cells.top, all.top); row < std::min(cells.bottom, all.bottom); ++row) {
        for (LONG column = std::max(cells.left, all.left); column < std::min(cells.right, all.right);
             ++column)
            action(CPoint(column, row));
    }
}

bool ZoneGrid::Resize(int columns, int rows)
{
    if (columns > MaxCount || rows > MaxCount)
        return false;

    // The old grid stays intact in *this while its selection is read, and is replaced only at the
    // end.
    ZoneGrid resized;
    resized.m_columns = columns;
    resized.m_rows = rows;
    if (columns > 0 && rows > 0)
        resized.m_blocks.resize(static_cast<std::size_t>(columns) * rows);

    if (!m_blocks.empty() && !resized.m_blocks.empty()) {
        // From 4 to 8 columns each selected block is split; from 8 to 4, or with equal columns and
        // no more rows, blocks are united. A change from 8 to 5 fits neither and starts with
        // nothing selected.
        if (columns > m_columns && columns % m_columns == 0)
            resized.SplitSelection(*this);
        else if (m_columns % columns == 0 && rows <= m_rows)
            resized.UniteSelection(*this);
    }
    *this = std::move(resized);
    return true;
}

// From 4 x 4 to 8 x 8 the group is 2 x 2, and the selected cell (1, 2) marks the parts (2, 4) to
// (3, 5).
void ZoneGrid::SplitSelection(const ZoneGrid& coarse)
{
    const CSize group(m_columns / coarse.m_columns, m_rows / coarse.m_rows);
    coarse.ForEachCell(coarse.AllCells(), [&](CPoint cell) {
        if (coarse.At(cell).selected) {
            const CRect parts(CPoint(cell.x * group.cx, cell.y * group.cy), group);
            ForEachCell(parts, [&](CPoint part) { At(part).selected = 1; });
        }
    });
}

// Starts with all selected and lets one unselected part clear its block, so a block stays selected
// only if its whole group was.
void ZoneGrid::UniteSelection(const ZoneGrid& fine)
{
    const CSize group(fine.m_columns / m_columns, fine.m_rows / m_rows);
    Fill(&ZoneBlock::selected, 1);
    // Leftover rows are skipped to keep the index valid. From 7 rows to 3 the group is 2 high, and
    // row 6 would land in row 3, which does not exist.
    fine.ForEachCell({0, 0, fine.m_columns, m_rows * group.cy}, [&](CPoint part) {
        if (!fine.At(part).selected)
            At({part.x / group.cx, part.y / group.cy}).selected = 0;
    });
}

void ZoneGrid::LayOut(CSize client)
{
    if (client.cx <= 0 || client.cy <= 0)
        return;
    // Neighbours compute their common edge from the same arguments, so they share it exactly,
    // without gaps.
    const auto corner = [&](int column, int row) {
        return CPoint(CellEdge(column, m_columns, client.cx - 1), CellEdge(row, m_rows, client.cy - 1));
    };
    ForEachCell(AllCells(), [&](CPoint cell) {
        At(cell).rect = CRect(corner(cell.x, cell.y), corner(cell.x + 1, cell.y + 1));
    });
}

// Walks along the first row and then down the column found. A point on a shared edge belongs to
// the later cell, since PtInRect leaves out the right and bottom edges. The last cell is where the
// walk ends for points beyond it, so the final test is what rejects those.
std::optional<CPoint> ZoneGrid::CellAt(CPoint point) const
{
    if (m_blocks.empty())
        return std::nullopt;
    CPoint cell(0, 0);
    while (cell.x + 1 < m_columns && At(cell).rect.right <= point.x)
        ++cell.x;
    while (cell.y + 1 < m_rows && At(cell).rect.bottom <= point.y)
        ++cell.y;
    return At(cell).rect.PtInRect(point) ? std::optional(cell) : std::nullopt;
}

void ZoneGrid::Fill(Mark mark, int value)
{
    for (ZoneBlock& block : m_blocks)
        block.*mark = value;
}

void ZoneGrid::Fill(Mark mark, int value, CPoint from, CPoint to)
{
    ForEachCell(CellsBetween(from, to), [&](CPoint cell) { At(cell).*mark = value; });
}

void ZoneGrid::Write(Mark mark, const BYTE* const* rows, int columns, int rowCount)
{
    ForEachCell({0, 0, columns, rowCount}, [&](CPoint cell) { At(cell).*mark = rows[cell.y][cell.x]; });
}

bool ZoneGrid::Read(Mark mark, BYTE* const* rows, int columns, int rowCount) const
{
    // The caller's buffers may cover more cells than the grid has; those read as 0.
    for (int row = 0; row < rowCount; ++row)
        std::fill_n(rows[row], columns, BYTE{0});

    bool any = false;
    ForEachCell({0, 0, columns, rowCount}, [&](CPoint cell) {
        rows[cell.y][cell.x] = static_cast<BYTE>(At(cell).*mark);
        any = any || At(cell).*mark != 0;
    });
    return any;
}

void ZoneGrid::SelectRect(const CRect& rect, CSize space, CSize client)
{
    const Scale x(client.cx, space.cx);
    const Scale y(client.cy, space.cy);
    const CRect area = Inside({x.StartToClient(rect.left), y.StartToClient(rect.top),
                               x.EndToClient(rect.right), y.EndToClient(rect.bottom)});
    for (ZoneBlock& block : m_blocks)
        block.selected = Touches(Inside(block.rect), area);
}

std::optional<CRect> ZoneGrid::SelectionBounds(CSize space, CSize client) const
{
    const Scale x(client.cx, space.cx);
    const Scale y(client.cy, space.cy);
    if (x.IsZero() || y.IsZero() || std::ranges::none_of(m_blocks, &ZoneBlock::selected))
        return std::nullopt;

    // Starts inside out, so that the first selected block sets all four sides.
    CRect bounds(client.cx, client.cy, 0, 0);
    for (const ZoneBlock& block : m_blocks) {
        if (!block.selected)
            continue;
        // Blocks are laid out over the client length less one; the added pixel lets the last one
        // reach the full length.
        bounds = {std::min(bounds.left, block.rect.left), std::min(bounds.top, block.rect.top),
                  std::max(bounds.right, block.rect.right + 1),
                  std::max(bounds.bottom, block.rect.bottom + 1)};
    }
    return CRect(x.StartToSpace(bounds.left), y.StartToSpace(bounds.top), x.EndToSpace(bounds.right),
                 y.EndToSpace(bounds.bottom));
}

}  // namespace Tarn::Mirel
