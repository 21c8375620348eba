/*
 * Drives a grid of numeric check values with calls and real mouse drags, and checks the stored
 * values, headers, notifications, hit testing and preview colours. Most tests build the same grid
 * of two rows and three columns, which makes coordinates easy to work out, and read it back as a
 * string such as "011/011/". The left button writes the current drag value, 1 unless it is
 * changed, and the right button writes 0. Cell edges are also checked with sizes that do not
 * divide evenly.
 */
#include "../DragFixture.h"

#include <mirel/GridCheckCtrl.h>

#include <optional>

namespace Tarn::Testing {
namespace {

using namespace Mirel;
using Slots = GridCheckSkinSlots;

// The row header takes 100 pixels on the left and the column header 25 at the top, so row 1,
// column 2 gives (350, 175). The row comes first here, though x depends on the column.
CPoint Middle(int row, int col)
{
    return {150 + col * 100, 75 + row * 100};
}

class GridCheckTest : public DragFixture<GridCheckCtrl> {
protected:
    // Slots 101 and 103 colour the values 1 and 3. A value without a colour of its own, such as 7,
    // shows the background.
    GridCheckTest() { skin.FillRange(Slots::Background, Slots::HeaderTextColor).Fill({101, 103}); }

    // Two rows of three cells of 100 by 100 pixels.
    void CreateGrid(DWORD style = 0)
    {
        // Less the headers, 300 by 200 pixels remain for the cells.
        Create({400, 225}, style);
        control.SetRowColCount(2, 3);
    }

    // One digit for each cell, and a slash after each row.
    std::string Values() const
    {
        std::string values;
        for (std::uint64_t row = 0; row < control.GetRowCount(); ++row) {
            for (std::uint64_t col = 0; col < control.GetColCount(); ++col)
                values += std::to_string(control.GetCheck(row, col));
            values += '/';
        }
        return values;
    }
};

TEST_F(GridCheckTest, TheHostsChangesNotifyAndValuesChooseColours)
{
    CreateGrid();
    control.SetAllCheck(7, TRUE);
    EXPECT_FALSE(Redraws([&] { EXPECT_TRUE(control.SetCheck(1, 2, 3, FALSE)); }));
    control.SetCheck(1, 2, 3, TRUE);
    // Row 2 is one past the end. Column 65536 would turn into the existing column 0 if it were cut
    // to 16 bits.
    EXPECT_FALSE(control.SetCheck(2, 0, 1, TRUE) || control.SetCheck(0, 65536, 1, TRUE));
    EXPECT_EQ(control.GetCheck(0, 3), 0U);
    // Setting all cells counts once, and writing the same 3 a second time notifies again. The two
    // refused calls add nothing.
    EXPECT_EQ(host.notifications, std::vector(3, Event{Id, GridCheckNotifyCheckChange}));
    // The cell starts at (300, 125), and its first column and row of pixels belong to the grid
    // lines.
    EXPECT_EQ(Drawn(103), CRect(301, 126, 400, 225));
    EXPECT_EQ(PixelAt(Middle(0, 0)), SlotColor(Slots::Background));

    // Both counts are refused and leave the values alone, where 65537 cut to 16 bits would have
    // passed as 1. The accepted size below clears the values.
    control.SetRowColCount(65537, 1);
    control.SetRowColCount(1, 65537);
    EXPECT_EQ(Values(), "777/773/");
    control.SetRowColCount(1, 2);
    EXPECT_EQ(Values(), "00/");
}

TEST_F(GridCheckTest, HeadersKeepATextAndDataAndBringTheGridLines)
{
    CreateGrid();
    // Just the address matters: the header has to hand back the same pointer.
    BYTE data = 0;
    EXPECT_TRUE(control.SetColHeaderData(2, &data) && control.SetRowHeaderText(1, L"Tuesday"));
    EXPECT_FALSE(control.SetRowHeaderData(2, &data) || control.SetColHeaderText(3, L"Late"));
    EXPECT_EQ(control.GetColHeaderData(2), &data);
    EXPECT_EQ(control.GetRowHeaderData(2), nullptr);

    const CRect text = Drawn(Slots::HeaderTextColor);
    // The header of row 1 spans 0 to 100 across and 125 to 225 down. The tolerance is there
    // because the bounds are those of the glyphs.
    EXPECT_NEAR(text.CenterPoint().x, 50, 3);
    EXPECT_NEAR(text.CenterPoint().y, 175, 3);
    // Two horizontal lines of 400 pixels and three vertical ones of 225 share six crossings, which
    // would otherwise count twice.
    EXPECT_EQ(Snap().Count(SlotColor(Slots::GridColor)), 2 * 400 + 3 * 225 - 2 * 3);

    // Even an unchanged size drops what the headers held.
    control.SetRowColCount(2, 3);
    EXPECT_EQ(control.GetColHeaderData(2), nullptr);
}

TEST_F(GridCheckTest, HiddenHeadersComeBackAtTheirLastSizeAndMoveTheCellsAtTheNextLayout)
{
    CreateGrid();
    control.SetAllCheck(1, TRUE);
    control.SetColHeaderHeight(-4);
    control.SetRowHeaderWidth(60);
    control.ShowRowHeader(FALSE, TRUE);
    // Hiding the header a second time must not remember 0 as its last size, or it could not come
    // back at 60.
    control.ShowRowHeader(FALSE, TRUE);
    EXPECT_EQ(control.GetRowHeaderWidth(), 0);
    // The cells keep their place until the next layout, although the header width already reads 0.
    // After the resize they start at the corner, so the height of -4 counts as none.
    EXPECT_EQ(Drawn(101), CRect(101, 26, 400, 225));
    Resize({300, 200});
    EXPECT_EQ(Drawn(101), CRect(1, 1, 300, 200));

    control.ShowRowHeader(TRUE, TRUE);
    EXPECT_EQ(control.GetRowHeaderWidth(), 60);
}

TEST_F(GridCheckTest, DragsSetRectanglesAndEndOnTheNearestCell)
{
    CreateGrid();
    // The end is beyond the last cell, so the drag closes on row 1, column 2.
    mouse.Drag(Middle(0, 1), {700, 500});
    EXPECT_EQ(Values(), "011/011/");
    control.SetDragCheck(3);
    // This point lies in the corner between the headers, and the nearest cell is row 0, column 0.
    mouse.Drag(Middle(0, 1), {5, 5});
    mouse.Drag(Middle(1, 2), Middle(1, 1), MouseButton::Right);
    // A press on a header starts no drag, so the values and the count of notifications stay as
    // they are.
    mouse.Drag({50, 75}, Middle(1, 2));
    EXPECT_EQ(Values(), "331/000/");

    // The button that is released decides.
    mouse.Press(Middle(0, 0));
    mouse.Press(Middle(1, 0), MouseButton::Right);
    // The left release writes the 3 although the right button was pressed last. The right release
    // then finds no drag to end, which leaves four notifications in all.
    mouse.Release();
    mouse.Release(MouseButton::Right);
    EXPECT_EQ(Values(), "331/300/");
    EXPECT_EQ(host.notifications.size(), 4U);
}

// The host's view of the protected hit test.
class ProbedGrid : public GridCheckCtrl {
public:
    static std::optional<CPoint> CellAt(const GridCheckCtrl& grid, CPoint point)
    {
        std::uint64_t row = 99, col = 99;
        // Access to the protected member comes from naming it through the derived class, while the
        // resulting pointer still fits a plain GridCheckCtrl.
        if (!(grid.*&ProbedGrid::HitTest)(point, row, col))
            return std::nullopt;
        return CPoint(static_cast<int>(col), static_cast<int>(row));
    }
};

TEST_F(GridCheckTest, EachCellTakesItsFirstAndLastPixelButNotTheNext)
{
    CreateGrid();
    const struct {
        CPoint point;
        std::optional<CPoint> cell;  // Column, row.
    } cases[] = {
        {{100, 25}, CPoint(0, 0)},  {{199, 124}, CPoint(0, 0)}, {{200, 124}, CPoint(1, 0)},
        {{199, 125}, CPoint(0, 1)}, {{299, 224}, CPoint(1, 1)}, {{300, 25}, CPoint(2, 0)},
        {{399, 224}, CPoint(2, 1)}, {{400, 224}, std::nullopt}, {{399, 225}, std::nullopt},
        {{99, 25}, std::nullopt},   {{100, 24}, std::nullopt},  {{0, 0}, std::nullopt},
        {{-1, 100}, std::nullopt},  {{150, -1}, std::nullopt},
    };
    for (const auto& [point, cell] : cases) {
        SCOPED_TRACE(testing::PrintToString(point));
        EXPECT_EQ(ProbedGrid::CellAt(control, point), cell);
        if (point.x < 0 || point.y < 0)
            continue;  // The host's client area begins at the control's corner.
        // Clearing first makes each click stand alone.
        control.SetAllCheck(0, TRUE);
        mouse.Click(point);
        std::string values = "000/000/";
        if (cell)
            values[cell->y * 4 + cell->x] = '1';
        EXPECT_EQ(Values(), values);
    }

    // Columns of 42 or 43 pixels and rows of 66 or 67: each edge is cut down to a whole pixel.
    control.SetRowColCount(3, 7);
    // With columns of 300 / 7 pixels, column 1 begins at 142.86, cut to 142, and column 3 at
    // 228.57, cut to 228. Row 1 begins at 91.67, cut to 91.
    const std::pair<CPoint, std::optional<CPoint>> uneven[] = {
        {{141, 90}, CPoint(0, 0)},  {{142, 91}, CPoint(1, 1)},  {{227, 157}, CPoint(2, 1)},
        {{228, 158}, CPoint(3, 2)}, {{356, 224}, CPoint(5, 2)}, {{357, 224}, CPoint(6, 2)},
        {{399, 224}, CPoint(6, 2)}, {{400, 224}, std::nullopt},
    };
    for (const auto& [point, cell] : uneven)
        EXPECT_EQ(ProbedGrid::CellAt(control, point), cell) << testing::PrintToString(point);
}

TEST_F(GridCheckTest, TheLastRowReachesTheEdgeWhateverTheRounding)
{
    // In double precision, 61 / 7 * 7 is less than 61.
    Create({200, 25 + 61});
    control.SetRowColCount(7, 1);
    // The drag ends below the window, so the nearest row must take it: all seven rows turn to 1,
    // the last included.
    mouse.Drag({150, 26}, {150, 300});
    EXPECT_EQ(Values(), "1/1/1/1/1/1/1/");
}

TEST_F(GridCheckTest, TheRightButtonCanBeSwitchedOff)
{
    CreateGrid(GridCheckStyleNoRightDrag);
    // The cells start at 1, so that a right drag that still worked would show as zeros.
    control.SetAllCheck(1, TRUE);
    mouse.Drag(Middle(0, 0), Middle(1, 2), MouseButton::Right);
    EXPECT_EQ(Values(), "111/111/");
}

TEST_F(GridCheckTest, TheStylesAndTheDragValueChooseThePreview)
{
    const COLORREF value = RGB(10, 40, 240);
    const COLORREF set = SlotColor(Slots::SetPreviewColor);
    const COLORREF clear = SlotColor(Slots::ClearPreviewColor);
    const COLORREF none = SlotColor(Slots::Background);
    constexpr DWORD Outlined = GridCheckStyleValuePreview | GridCheckStyleOutline;
    skin.Set(Slots::ValueColor + 3, new SkinColorImage(value));
    // The preview takes the clearing colour for the right button, and for the left one too when
    // the drag value is 0. With the value style it takes the colour of the value, and shows
    // nothing for 7, which has none.
    const struct {
        DWORD style;
        std::uint64_t dragCheck;
        MouseButton button;
        COLORREF onLine, betweenLines, outside;
    } cases[] = {
        {0, 3, MouseButton::Left, set, none, none},
        {0, 0, MouseButton::Left, clear, none, none},
        {GridCheckStyleValuePreview, 3, MouseButton::Right, clear, none, none},
        {GridCheckStyleValuePreview, 3, MouseButton::Left, value, value, none},
        {Outlined, 3, MouseButton::Left, RGB(42, 72, 255), RGB(42, 72, 255), RGB(207, 252, 255)},
        {Outlined, 7, MouseButton::Left, none, none, none},
    };
    for (const auto& [style, dragCheck, button, onLine, betweenLines, outside] : cases) {
        SCOPED_TRACE(testing::Message() << "style " << style << ", value " << dragCheck);
        CreateGrid(style);
        control.SetDragCheck(dragCheck);
        mouse.Press(Middle(1, 2), button);
        mouse.MoveTo(Middle(0, 1));
        const Snapshot shown = Snap();
        // The drag covers columns 1 and 2 of both rows. One pixel to the right of the cell's
        // middle is on a line of the hatch, and the middle itself is between two.
        EXPECT_EQ(shown.At(Middle(1, 1) + CSize(1, 0)), onLine);
        EXPECT_EQ(shown.At(Middle(1, 1)), betweenLines);
        // This pixel is the last of column 0, just left of the dragged rectangle.
        EXPECT_EQ(shown.At({199, 175}), outside);
        mouse.Release(button);
        // The next turn creates the same control again with another style, so its window has to go
        // first.
        control.DestroyWindow();
    }
}

}  // namespace
}  // namespace Tarn::Testing
