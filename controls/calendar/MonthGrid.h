#pragma once

#include "controls/calendar/DaySet.h"

#include <atltypes.h>

#include <vector>

namespace Tarn::Mirel {

struct DayCell {
    DayKey date;
    int dayOfWeek;
    CRect rect;
};

/// Places a header row and the days of one month in seven columns and seven rows.
class MonthGrid {
public:
    static constexpr int Columns = DaysPerWeek;
    static constexpr int Rows = 7;

    /// An impossible month has no cells.
    void SetMonth(int year, int month);
    void SetArea(const CRect& area);
    /// 0 (Sunday) to 6.
    void SetFirstDayOfWeek(int day);

    int Year() const { return m_year; }
    int Month() const { return m_month; }
    const CRect& Area() const { return m_area; }
    int DayOfWeekIn(int column) const { return (m_firstDayOfWeek + column) % DaysPerWeek; }

    /// The left edge of a column, and the top edge of a row.
    int ColumnEdge(int column) const;
    int RowEdge(int row) const;
    CRect HeaderRow() const { return {m_area.left, m_area.top, m_area.right, RowEdge(1)}; }
    CRect HeaderCell(int column) const;
    const std::vector<DayCell>& Cells() const { return m_cells; }

    /// Null where there is no day.
    const DayCell* CellAt(CPoint point) const;
    std::optional<int> HeaderColumnAt(CPoint point) const;

private:
    void Layout();
    CRect DayRect(int column, int row) const;

    CRect m_area{0, 0, 0, 0};
    int m_year = 0;
    int m_month = 0;
    int m_firstDayOfWeek = 0;
    std::vector<DayCell> m_cells;
};

}  // namespace Tarn::Mirel
