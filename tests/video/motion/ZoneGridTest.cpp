/*
 * Checks how a ZoneGrid carries its selection through new counts, lays its blocks out over a
 * client area and maps points and rectangles to blocks. Selections go in as text through GridOf
 * and come back through RowsOf, so an expectation looks like the grid. Resize sets the counts,
 * LayOut then gives the blocks their pixels, and the hit tests and selection calls work on that
 * layout. The last pixel of each side is left out, hence sizes such as 301 for three blocks of
 * 100.
 */
#include "support/WindowTest.h"

#include <mirel/ZoneGrid.h>

#include <climits>

namespace Tarn::Testing {
namespace {

using namespace Mirel;

// A selection is written as rows of '#' and '.'.
using Rows = std::vector<std::string>;

// The column count comes from the first row, so there must be at least one row and all must be
// equally long.
ZoneGrid GridOf(const Rows& rows)
{
    ZoneGrid grid;
    grid.Resize(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < grid.Rows(); ++y) {
        for (int x = 0; x < grid.Columns(); ++x)
            grid.At({x, y}).selected = rows[y][x] == '#';
    }
    return grid;
}

// Strings the blocks together row by row and cuts the result every Columns() characters. A grid
// without blocks gives no rows.
Rows RowsOf(const ZoneGrid& grid)
{
    std::string all;
    for (const ZoneBlock& block : grid.Blocks())
        all += block.selected ? '#' : '.';
    Rows rows;
    for (std::size_t start = 0; start < all.size(); start += grid.Columns())
        rows.push_back(all.substr(start, grid.Columns()));
    return rows;
}

TEST(ZoneGridTest, ANewGridTakesTheSelectionOverByWholeFactorsOnly)
{
    // Columns and rows have factors of their own. For the row left over, 1 x 2 becomes 2 x 3:
    // columns double, 3 / 2 gives a row factor of 1, and the third row stays unselected. A united
    // block is selected only if all its parts were.
    const struct {
        const char* change;
        Rows before, after;
    } cases[] = {
        {"split", {"#.", ".#"}, {"##..", "##..", "..##", "..##"}},
        {"split, a row left over", {"#", "#"}, {"##", "##", ".."}},
        {"columns split, rows fewer", {"#", "#"}, {".."}},
        {"united where all were selected", {"####", "##.#"}, {"#."}},
        {"united, a row left out", {"##", "#.", ".."}, {"#", "."}},
        {"rows united", {"##", "#."}, {"#."}},
        {"no multiple", {"##"}, {"..."}},
        {"no divisor", {"###"}, {".."}},
        {"rows grow alone", {"##"}, {"..", ".."}},
    };
    for (const auto& [change, before, after] : cases) {
        ZoneGrid grid = GridOf(before);
        // Marks the old blocks to show that the selection is carried over but test is not.
        grid.Fill(&ZoneBlock::test, 1);
        grid.Resize(static_cast<int>(after[0].size()), static_cast<int>(after.size()));
        EXPECT_EQ(RowsOf(grid), after) << change;
        EXPECT_EQ(grid.At({0, 0}).test, 0) << change;
    }
}

TEST(ZoneGridTest, CountsBelowOneLeaveNoBlocksAndCountsAboveTheLimitAreRefused)
{
    ZoneGrid grid = GridOf({"#"});
    EXPECT_FALSE(grid.Resize(65537, 1));
    EXPECT_FALSE(grid.Resize(1, 65537));
    EXPECT_EQ(RowsOf(grid), Rows{"#"});
    EXPECT_TRUE(grid.Resize(65536, 1));

    for (const CSize counts : {CSize(2, 0), CSize(-2, -2), CSize(0, 2)}) {
        grid.Resize(counts.cx, counts.cy);
        grid.LayOut({100, 100});
        EXPECT_THAT(grid.Blocks(), IsEmpty());
        EXPECT_FALSE(grid.CellAt({0, 0}));
        grid.Resize(4, 1);
        EXPECT_EQ(RowsOf(grid), Rows{"...."});
    }
}

TEST(ZoneGridTest, BlocksShareTheirEdgesAndLeaveOutTheLastPixel)
{
    ZoneGrid grid = GridOf({"...", "..."});
    grid.LayOut({101, 52});
    // A client area without width is ignored, so the checks below still see 101 x 52: 100 usable
    // pixels cut at 33 and 66, and 51 cut at 25.
    grid.LayOut({0, 10});
    EXPECT_EQ(grid.At({1, 1}).rect, CRect(33, 25, 66, 51));
    EXPECT_EQ(grid.CellAt({32, 25}), CPoint(0, 1));
    EXPECT_EQ(grid.CellAt({33, 24}), CPoint(1, 0));
    EXPECT_EQ(grid.CellAt({99, 50}), CPoint(2, 1));
    for (const CPoint outside : {CPoint(100, 0), CPoint(0, 51), CPoint(-1, 0)})
        EXPECT_FALSE(grid.CellAt(outside));
}

TEST(ZoneGridTest, EachBlockTakesItsFirstAndLastPixelButNotTheNext)
{
    using Hit = std::pair<CPoint, std::optional<CPoint>>;
    const struct {
        CSize client, counts;
        std::vector<Hit> hits;
    } grids[] = {
        {{201, 61},
         {4, 2},  // Four columns of 50 and two rows of 30.
         {{{0, 0}, CPoint(0, 0)},
          {{49, 29}, CPoint(0, 0)},
          {{50, 29}, CPoint(1, 0)},
          {{49, 30}, CPoint(0, 1)},
          {{150, 0}, CPoint(3, 0)},
          {{199, 59}, CPoint(3, 1)},
          {{200, 59}, std::nullopt},
          {{199, 60}, std::nullopt},
          {{-1, 0}, std::nullopt},
          {{0, -1}, std::nullopt}}},
        {{102, 31},
         {3, 1},  // Columns of 33, 34 and 34: the edges are cut down to whole pixels.
         {{{32, 0}, CPoint(0, 0)},
          {{33, 0}, CPoint(1, 0)},
          {{66, 29}, CPoint(1, 0)},
          {{67, 29}, CPoint(2, 0)},
          {{100, 29}, CPoint(2, 0)},
          {{101, 0}, std::nullopt},
          {{0, 30}, std::nullopt}}},
    };
    for (const auto& [client, counts, hits] : grids) {
        ZoneGrid grid;
        grid.Resize(counts.cx, counts.cy);
        grid.LayOut(client);
        for (const auto& [point, cell] : hits)
            EXPECT_EQ(grid.CellAt(point), cell) << testing::PrintToString(point) << " in " << client.cx;
    }
}

TEST(ZoneGridTest, ARectangleSelectsTheBlocksThatHaveACornerInItOrHoldIt)
{
    const CSize client(301, 301);
    // Rectangles are given on a 602 x 602 picture and halved for the client area, where blocks
    // begin at 0, 100 and 200. A right edge of 404 becomes 202 and leaves the third column out,
    // while 405 becomes 202.5 and brings it in.
    const struct {
        CRect rect;
        Rows selected;
    } cases[] = {
        {{0, 0, 602, 602}, {"###", "###", "###"}},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {"###", "###", "###"}},
        {{200, 200, 400, 400}, {"...", ".#.", "..."}},
        {{250, 250, 300, 300}, {"...", ".#.", "..."}},
        {{150, 150, 250, 250}, {"##.", "##.", "..."}},
        {{200, 0, 404, 200}, {".#.", "...", "..."}},
        {{200, 0, 405, 200}, {".##", "...", "..."}},
        {{50, 250, 550, 300}, {"...", "...", "..."}},  // It passes between the corners.
        {{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {"...", "...", "..."}},
    };
    for (const auto& [rect, selected] : cases) {
        ZoneGrid grid = GridOf({"#.#", "...", "#.#"});
        grid.LayOut(client);
        grid.SelectRect(rect, {602, 602}, client);
        EXPECT_EQ(RowsOf(grid), selected) << testing::PrintToString(rect);
    }
}

TEST(ZoneGridTest, TheBoundsOfTheSelectionAreScaledInSinglePrecision)
{
    const CSize client(301, 301);
    ZoneGrid grid = GridOf({"...", ".#.", "..#"});
    grid.LayOut(client);
    // The selected blocks span 100 to 300. As 300 is the last edge of the grid, it must land on
    // the full width of 602, not on 600.
    EXPECT_EQ(grid.SelectionBounds({602, 301}, client), CRect(200, 100, 602, 301));
    EXPECT_EQ(grid.SelectionBounds({1920, 301}, client)->right, 1919);
    // The float nearest to INT_MAX is 2147483648, which does not fit an int, so the result has to
    // be held at INT_MAX.
    EXPECT_EQ(grid.SelectionBounds({INT_MAX, 301}, client)->right, INT_MAX);
    EXPECT_FALSE(grid.SelectionBounds({0, 301}, client));
    EXPECT_FALSE(grid.SelectionBounds({602, 301}, {301, 0}));
    EXPECT_FALSE(GridOf({"."}).SelectionBounds({602, 301}, client));
}

}  // namespace
}  // namespace Tarn::Testing
