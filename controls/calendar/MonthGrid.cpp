/*
 * Turns a month, an area and a first weekday into a list of day rectangles, and answers hit tests
 * from it. Each setter rebuilds the whole list through Layout, so a pointer from CellAt holds only
 * until the next one is called. Row 0 is the header, and the days fill rows 1 to 6.
 */
#include "controls/calendar/MonthGrid.h"

#include <algorithm>

namespace Tarn::Mirel {

void MonthGrid::SetMonth(int year, int month)
{
    m_year = year;
    m_month = month;
    Layout();
}

void MonthGrid::SetArea(const CRect& area)
{
    m_area = area;
    Layout();
}

void MonthGrid::SetFirstDayOfWeek(int day)
{
    m_firstDayOfWeek = day;
    Layout();
}

int MonthGrid::ColumnEdge(int column) const
{
    // Multiplying before cutting off the fraction keeps rounding from adding up: a width of 100
    // puts columns at 0, 14, 28, 42, 57, 71 and 85.
    return m_area.left + static_cast<int>(column * (m_area.Width() / double{Columns}));
}

int MonthGrid::RowEdge(int row) const
{
    return m_area.top + static_cast<int>(row * (m_area.Height() / double{Rows}));
}

CRect MonthGrid::HeaderCell(int column) const
{
    const int right = column == Columns - 1 ? m_area.right : ColumnEdge(column + 1);
    return {ColumnEdge(column), m_area.top, right, RowEdge(1)};
}

const DayCell* MonthGrid::CellAt(CPoint point) const
{
    const auto found =
        std::ranges::find_if(m_cells, [&](const DayCell& cell) { return cell.rect.PtInRect(point); });
    return found == m_cells.end() ? nullptr : &*found;
}

std::optional<int> MonthGrid::HeaderColumnAt(CPoint point) const
{
    for (int column = 0; column < Columns; ++column) {
        if (HeaderCell(column).PtInRect(point))
            return column;
    }
    return std::nullopt;
}

void MonthGrid::Layout()
{
    m_cells.clear();
    const int days = GetDays(m_year, m_month);
    // Adding DaysPerWeek keeps the dividend from going negative: a month that begins on a Sunday,
    // in weeks that begin on Monday, gives (0 - 1 + 7) % 7 = 6, the last column.
    int place = (GetDayOfWeek(m_year, m_month, 1) - m_firstDayOfWeek + DaysPerWeek) % DaysPerWeek;
    for (int day = 1; day <= days; ++day, ++place) {
        const int column = place % Columns;
        m_cells.push_back(
            {DayKey::Of(m_year, m_month, day), DayOfWeekIn(column), DayRect(column, 1 + place / Columns)});
    }
}

CRect MonthGrid::DayRect(int column, int row) const
{
    const int inset = column == Columns - 1 ? 1 : 0;
    return {ColumnEdge(column), RowEdge(row), ColumnEdge(column + 1) - inset, RowEdge(row + 1)};
}

}  // namespace Tarn::Mirel
