#pragma once

#include <mirel/Export.h>

#include <atltypes.h>

#include <optional>
#include <span>
#include <vector>

namespace Tarn::Mirel {

/// One block of a motion zone. Each mark is set when it is not 0.
struct ZoneBlock {
    int selectPreview = 0;
    int clearPreview = 0;
    int selected = 0;
    int test = 0;
    CRect rect{0, 0, 0, 0};  ///< In client coordinates, as of the last layout.
};

/// The blocks of one zone of a MotionSetCtrl. A cell names a block by its column (x) and its row (y).
class MIREL_API ZoneGrid {
public:
    using Mark = int ZoneBlock::*;

    /// The most columns, and the most rows.
    enum : int { MaxCount = 65536 };

    /// The counts as they were given. While either is below 1 there are no blocks.
    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    /// Row by row.
    std::span<const ZoneBlock> Blocks() const { return m_blocks; }
    /// The block must exist.
    ZoneBlock& At(CPoint cell) { return m_blocks[IndexOf(cell)]; }
    const ZoneBlock& At(CPoint cell) const { return m_blocks[IndexOf(cell)]; }

    /// Makes new blocks, which are not laid out. Only the selection is carried over, and only
    /// - when the columns grow to a multiple: a block selects all those that it is split into;
    /// - when they stay or shrink to a divisor and the rows do not grow: a block is selected where all those
    ///   that it unites were.
    /// Rows that are left over by the whole factor between the row counts take no part.
    /// False for a count above MaxCount, which changes nothing.
    bool Resize(int columns, int rows);

    /// Spreads the blocks over an area of this size, less its last column and row of pixels.
    /// An empty size changes nothing.
    void LayOut(CSize client);
    std::optional<CPoint> CellAt(CPoint point) const;

    void Fill(Mark mark, int value);
    /// From one cell to another, both included. Cells that do not exist are skipped.
    void Fill(Mark mark, int value, CPoint from, CPoint to);
    /// `rows[row][column]` for the blocks within the counts; the others keep their mark.
    void Write(Mark mark, const BYTE* const* rows, int columns, int rowCount);
    /// The other way; 0 where there is no block. Tells whether any of those blocks has the mark.
    bool Read(Mark mark, BYTE* const* rows, int columns, int rowCount) const;

    // In these two, the rectangle is in a space of the size `space` that covers the client area.

    /// Selects the blocks that have a corner in the rectangle or hold all of it, and no others. A thin
    /// rectangle that crosses blocks between their corners therefore selects nothing.
    void SelectRect(const CRect& rect, CSize space, CSize client);
    /// Nothing without a selection, or when either size has a side of 0.
    std::optional<CRect> SelectionBounds(CSize space, CSize client) const;

private:
    std::size_t IndexOf(CPoint cell) const { return static_cast<std::size_t>(cell.y) * m_columns + cell.x; }
    template <class Action>
    void ForEachCell(const CRect& cells, Action action) const;
    CRect AllCells() const { return {0, 0, m_columns, m_rows}; }

    void SplitSelection(const ZoneGrid& coarse);
    void UniteSelection(const ZoneGrid& fine);

    std::vector<ZoneBlock> m_blocks;
    int m_columns = 0;
    int m_rows = 0;
};

}  // namespace Tarn::Mirel
