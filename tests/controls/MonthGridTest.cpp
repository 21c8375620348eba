/*
 * Checks where a month grid puts its day cells and header cells, from the month, area and first
 * day of the week set on it, and that an invalid month yields no cells.
 */
#include "controls/calendar/MonthGrid.h"
#include "support/WindowTest.h"

namespace Tarn::Testing {
namespace {

using namespace Mirel;

TEST(MonthGridTest, PlacesTheFirstAndLastDayOfAMonth)
{
    // The area splits into seven columns and seven rows of 10 pixels, the top row being the
    // header. Day cells in the last column end one pixel early, at 69.
    const struct {
        int year, month, firstDayOfWeek;
        CRect first, last;
    } cases[] = {
        {2015, 2, 0, {0, 10, 10, 20}, {60, 40, 69, 50}},   // Four full weeks.
        {2024, 6, 0, {60, 10, 69, 20}, {0, 60, 10, 70}},   // Begins in the last column, and needs six rows.
        {2024, 9, 1, {60, 10, 69, 20}, {0, 60, 10, 70}},   // A Sunday, in a week that begins on Monday.
        {2024, 2, 6, {50, 10, 60, 20}, {50, 50, 60, 60}},  // A leap year.
    };
    for (const auto& c : cases) {
        MonthGrid grid;
        grid.SetMonth(c.year, c.month);
        grid.SetArea({0, 0, 70, 70});
        grid.SetFirstDayOfWeek(c.firstDayOfWeek);
        EXPECT_EQ(grid.Cells().front().rect, c.first) << c.year << '-' << c.month;
        EXPECT_EQ(grid.Cells().back().rect, c.last) << c.year << '-' << c.month;
        EXPECT_EQ(grid.Cells().front().dayOfWeek, GetDayOfWeek(c.year, c.month, 1));
    }
}

TEST(MonthGridTest, EdgesAreCutDownToWholePixels)
{
    MonthGrid grid;
    grid.SetArea({5, 5, 105, 55});
    // Column 3 runs from 5 + 300 / 7 = 47 to 5 + 400 / 7 = 62, rounded down. Right and bottom
    // edges are exclusive, so x = 62 belongs to column 4.
    EXPECT_EQ(grid.HeaderCell(3), CRect(47, 5, 62, 12));
    EXPECT_EQ(grid.HeaderCell(6), CRect(90, 5, 105, 12));
    EXPECT_EQ(grid.HeaderColumnAt({62, 11}), 4);
    EXPECT_EQ(grid.HeaderColumnAt({62, 12}), std::nullopt);
}

TEST(MonthGridTest, AnImpossibleMonthHasNoDays)
{
    MonthGrid grid;
    grid.SetArea({0, 0, 70, 70});
    for (const int month : {0, 13, -1, INT_MAX}) {
        grid.SetMonth(2024, month);
        EXPECT_THAT(grid.Cells(), IsEmpty()) << month;
    }
}

}  // namespace
}  // namespace Tarn::Testing
