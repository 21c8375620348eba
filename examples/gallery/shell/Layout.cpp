/*
 * Turns cells of the grid into rectangles that follow the page's size, and deals out the room
 * inside a card. Edges are worked out at the designed size, each with its share of any growth, and
 * RectOn turns them into pixels for an actual page. Card keeps a cursor for the present row: Next
 * advances it, NewRow resets it, and the flowing places build on these two.
 */
#include "shell/Layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Gallery {
namespace {

constexpr int GridCells = 12;
constexpr int Gutter = 16;

/// The grid line before a cell, on an axis whose cells and their gutters are `length` long together.
Place::Edge GridLine(int cell, int length)
{
    return {length * cell / GridCells, static_cast<double>(cell) / GridCells};
}

std::pair<int, int> Span(Place::Edge first, Place::Edge last, int designed, int actual)
{
    // A smaller page counts as no growth, so edges stay where they were designed. With 200 pixels
    // of growth, an edge at 532 with share 0.5 lands on 632.
    const int growth = std::max(actual - designed, 0);
    const auto position = [&](Place::Edge edge) {
        return edge.at + static_cast<int>(std::lround(edge.share * growth));
    };
    const int start = position(first);
    const int end = last.share > first.share ? std::min(position(last), actual) : position(last);
    return {start, std::max(start, end)};
}

}  // namespace

Place Place::Of(const Cells& cells)
{
    // A block gives up its gutter on the left and at the bottom, so one more is held back for the
    // page's right side: columns 6 to 11 reach from 532 to 1032 of 1048.
    const int width = PageSize.cx - Gutter;
    return {GridLine(cells.column, width) + Gutter, GridLine(cells.row, PageSize.cy),
            GridLine(cells.column + cells.columns, width),
            GridLine(cells.row + cells.rows, PageSize.cy) + -Gutter};
}

CRect Place::RectOn(CSize page) const
{
    const auto [x1, x2] = Span(left, right, PageSize.cx, page.cx);
    const auto [y1, y2] = Span(top, bottom, PageSize.cy, page.cy);
    return {x1, y1, x2, y2};
}

Place Card::Next(int width, int height)
{
    if (m_x + width > Width())
        NewRow();
    Place place = At(m_x, m_y, width, height);
    // Equal shares let the place move with the columns before it while its width stays fixed.
    place.left.share = place.right.share = std::lerp(m_inside.left.share, m_inside.right.share, m_stretched);
    m_x += width + Gap;
    m_rowHeight = std::max(m_rowHeight, height);
    return place;
}

Place Card::Column(int count, int height)
{
    // Next has to come first, as it may start a row and so reset m_stretched. In a width of 296,
    // three columns are (296 + 8) / 3 - 8 = 93 wide and end at 93, 194 and 295; the last is then
    // drawn out to 296.
    Place place = Next((Width() + Gap) / count - Gap, height);
    m_stretched += 1.0 / count;
    place.right.share = std::lerp(m_inside.left.share, m_inside.right.share, m_stretched);
    if (m_inside.right.at - place.right.at < count)
        place.right = m_inside.right;  // The last column takes what the division left over.
    return place;
}

Place Card::Fill(int height)
{
    if (m_x >= Width())
        NewRow();
    Place place = Next(Width() - m_x, height);
    place.right = m_inside.right;
    return place;
}

Place Card::Row(int height)
{
    NewRow();
    return Fill(height);
}

Place Card::Rest()
{
    Place place = Row();
    place.bottom = m_inside.bottom;
    return place;
}

Place Card::At(int x, int y, int width, int height) const
{
    return {m_inside.left + x, m_inside.top + y, m_inside.left + (x + width), m_inside.top + (y + height)};
}

void Card::NewRow(int extra)
{
    // A row that holds nothing adds only `extra`, so calling Row right after NewRow leaves no
    // second gap.
    m_y += extra + (m_rowHeight > 0 ? m_rowHeight + Gap : 0);
    m_x = m_rowHeight = 0;
    m_stretched = 0;
}

}  // namespace Gallery
