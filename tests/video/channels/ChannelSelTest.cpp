/*
 * Drives a channel selector with real mouse input and checks its layout, hit testing, drags, hover
 * and painting. The fixture gives it twenty channels whose ids are their cell index plus 100, and
 * turns each change notification into a pair of ids and new state in reports. Changes made by
 * calls must leave reports empty, while those made with the mouse must show up there. What is
 * painted is checked through the colours of the skin slots.
 */
#include "../DragFixture.h"

#include <mirel/ChannelSelCtrl.h>

#include <climits>

namespace Tarn::Testing {
namespace {

using namespace Mirel;
using Slots = ChannelSelSkinSlots;
using Ids = std::set<int>;
using Report = std::pair<Ids, int>;

Ids IdsBetween(int first, int last)
{
    Ids ids;
    for (int id = first; id <= last; ++id)
        ids.insert(id);
    return ids;
}

// Near the bottom of a cell, below its number.
CPoint On(int index)
{
    // Index 18 gives the point (50, 95), in the third cell of the second row. Indices from 20 on
    // give points in the empty rest of that row.
    return {index % 16 * 20 + 10, index / 16 * 50 + 45};
}

// Twenty cells of 20 by 50 pixels, for the channels 100 to 119.
class ChannelSelTest : public DragFixture<ChannelSelCtrl> {
protected:
    ChannelSelTest()
    {
        skin.Fill(
            {Slots::Background, Slots::Cell, Slots::CellSelected, Slots::CellHover, Slots::CellDisabled});
        Create({320, 100});
        control.SetChannel(IdsBetween(100, 119));
        host.onNotify = [this](NMHDR& header) {
            const auto& record = RecordOf<ChannelSelChangeNotify>(header);
            reports.emplace_back(record.ids, record.selected);
            return 0;
        };
    }

    Ids Selected() const
    {
        // No test has a channel -5, so it would show up in the result if the control added to the
        // set instead of replacing it.
        Ids ids{-5};
        control.GetSelectedChannel(ids);
        return ids;
    }

    std::vector<Report> reports;
};

TEST_F(ChannelSelTest, CellsFillTheRowsAndANewGapWaitsForTheNextLayout)
{
    control.SelectChannel(117, TRUE, TRUE);
    control.SetChannelGap(2, 4);
    control.SetColumnCount(0);
    // Channel 117 has index 17, the second cell of the second row, and still stands where it stood
    // without gaps: neither the new gap nor the unchanged column count lays out the cells.
    EXPECT_EQ(Drawn(Slots::CellSelected), CRect(20, 50, 40, 100));
    Resize({334, 100});
    // Sixteen columns with 15 gaps of 2 leave (334 - 30) / 16 = 19 pixels a cell, and two rows
    // with a gap of 4 leave 48. The second column therefore starts at 21 and the second row at 52.
    EXPECT_EQ(Drawn(Slots::CellSelected), CRect(21, 52, 40, 100));
    control.SetColumnCount(3);
    // Three columns make seven rows, and index 17 falls in column 2, row 5. Cells are 110 wide, so
    // the left edge is 2 * 112 = 224. They are 76 / 7 high, about 10.86, so the top is 5 * 14.86,
    // cut to 74.
    EXPECT_EQ(Drawn(Slots::CellSelected), CRect(224, 74, 334, 85));

    control.SetChannelGap(INT_MIN, INT_MAX);
    control.SetColumnCount(INT_MAX);
    EXPECT_EQ(Drawn(Slots::CellSelected), CRect());
}

// The host's view of the protected hit test: the index of the cell, or -1.
class ProbedChannelSel : public ChannelSelCtrl {
public:
    static int IndexAt(const ChannelSelCtrl& control, CPoint point)
    {
        int id = 0, index = 0;
        // Naming the member through the derived class satisfies the protected access, yet the
        // pointer has the type of a ChannelSelCtrl member, so it works on a control that is no
        // ProbedChannelSel.
        const int found = (control.*&ProbedChannelSel::PointToChannel)(point, id, index);
        EXPECT_EQ(found ? id - 100 : -1, index);
        return found ? index : -1;
    }
};

TEST_F(ChannelSelTest, EachCellTakesItsFirstAndLastPixelButNotTheGapsOrTheRestOfTheLastRow)
{
    // Cells of 19 by 48 pixels, 2 apart across and 4 apart down.
    control.SetChannelGap(2, 4);
    // The gap takes effect with this layout.
    Resize({334, 100});
    const struct {
        CPoint point;
        int index;
    } cases[] = {
        {{0, 0}, 0},     {{18, 47}, 0},  {{19, 0}, -1},   {{20, 47}, -1}, {{21, 0}, 1},   {{0, 48}, -1},
        {{0, 51}, -1},   {{0, 52}, 16},  {{81, 99}, 19},  {{82, 99}, -1}, {{84, 52}, -1}, {{315, 0}, 15},
        {{333, 47}, 15}, {{334, 0}, -1}, {{333, 99}, -1}, {{0, 100}, -1}, {{-1, 0}, -1},  {{0, -1}, -1},
    };
    for (const auto& [point, index] : cases) {
        SCOPED_TRACE(testing::PrintToString(point));
        EXPECT_EQ(ProbedChannelSel::IndexAt(control, point), index);
        if (point.x < 0 || point.y < 0)
            continue;  // The host's client area begins at the control's corner.
        reports.clear();
        mouse.Click(point);
        // The report holds just the clicked channel, not those selected by earlier clicks. Cells 0
        // and 15 are clicked twice, and the second click must be reported too.
        const std::vector<Report> expected{Report{{100 + index}, 1}};
        EXPECT_EQ(reports, index < 0 ? std::vector<Report>() : expected);
    }
}

TEST_F(ChannelSelTest, TheHostMarksChannelsWithoutANotification)
{
    // The unknown id 7 does not make the call for a whole set fail, whereas the call for that id
    // alone is refused below.
    EXPECT_FALSE(Redraws([&] { EXPECT_TRUE(control.SelectChannel({7, 101, 102}, 5, FALSE)); }));
    EXPECT_EQ(control.IsSelectedChannel(101), 5);
    EXPECT_FALSE(control.SelectChannel(7, TRUE, FALSE) || control.EnableChannel(120, FALSE, FALSE));
    control.EnableChannel({102, 103}, FALSE, FALSE);
    control.VisibleChannel(101, FALSE, TRUE);
    EXPECT_EQ(PixelAt(On(1)), SlotColor(Slots::Background));
    // Channel 102 is both selected and disabled, and the selection wins.
    EXPECT_EQ(PixelAt(On(2)), SlotColor(Slots::CellSelected));
    EXPECT_EQ(PixelAt(On(3)), SlotColor(Slots::CellDisabled));
    EXPECT_THAT(reports, IsEmpty());

    // Channel 101 belongs to the new set too, but comes back unselected.
    control.SetChannel({101});
    EXPECT_THAT(Selected(), IsEmpty());
}

TEST_F(ChannelSelTest, ADragAppliesToTheRunInReadingOrderButNotToHiddenOrDisabledCells)
{
    control.EnableChannel(115, FALSE, TRUE);
    control.VisibleChannel(116, FALSE, TRUE);
    // The drag runs backwards from 18 to 13 across the row break. It covers 113 to 118, less the
    // disabled 115 and the hidden 116.
    mouse.Press(On(18));
    mouse.MoveTo(On(13));
    EXPECT_EQ(PixelAt(On(14)), SlotColor(Slots::CellSelected));
    EXPECT_EQ(PixelAt(On(15)), SlotColor(Slots::CellDisabled));
    EXPECT_THAT(Selected(), IsEmpty());
    mouse.Release();

    mouse.Press(On(14), MouseButton::Right);
    mouse.MoveTo(On(17));
    EXPECT_EQ(PixelAt(On(14)), SlotColor(Slots::Cell));
    mouse.Release(MouseButton::Right);
    // Both cells of this drag are barred, so it changes nothing, but it still sends a report with
    // an empty set.
    mouse.Drag(On(15), On(16));
    EXPECT_EQ(Selected(), (Ids{113, 118}));
    EXPECT_THAT(reports, ElementsAre(Report{{113, 114, 117, 118}, 1}, Report{{114, 117}, 0}, Report{{}, 1}));
}

TEST_F(ChannelSelTest, ADragMustEndOnACellAndInSingleSelectionOnItsOwn)
{
    mouse.Press(On(5));
    // Index 25 lies past the twentieth cell, so the preview must vanish and the release must apply
    // nothing.
    mouse.MoveTo(On(25));
    EXPECT_EQ(Drawn(Slots::CellSelected), CRect());
    mouse.Release();
    mouse.Drag(On(25), On(5));

    control.SetSingleSelect(TRUE);
    mouse.Drag(On(5), On(6));
    EXPECT_THAT(reports, IsEmpty());
    mouse.Click(On(5));
    mouse.DoubleClick(On(6));
    EXPECT_THAT(reports, ElementsAre(Report{{105}, 1}, Report{{106}, 1}));
}

TEST_F(ChannelSelTest, TheHoverFollowsThePointerAndGivesTheCaptureBack)
{
    mouse.MoveTo(On(1));
    mouse.MoveTo(On(2));
    EXPECT_EQ(Drawn(Slots::CellHover), CRect(40, 0, 60, 50));
    EXPECT_EQ(::GetCapture(), control.m_hWnd);
    // The point (41, 1) is in the same cell as the pointer, so there is nothing to repaint.
    EXPECT_FALSE(Redraws([&] { control.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(41, 1)); }));

    mouse.Click(On(2), MouseButton::Right);
    EXPECT_EQ(Drawn(Slots::CellHover), CRect(40, 0, 60, 50));
    // The point is outside the control, which learns of the move through its capture and must then
    // release it.
    mouse.MoveTo({400, 300});
    EXPECT_EQ(Drawn(Slots::CellHover), CRect());
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(ChannelSelTest, ACellShowsItsIdPlusOneOrElseItsOverlay)
{
    skin.Fill({Slots::TextColor, Slots::OverlaySelected});
    control.SetColumnCount(1);
    control.SetChannel({9});

    const Canvas expected(320, 100, SlotColor(Slots::Cell));
    CRect rect = expected.Rect();
    ::SetBkMode(expected.Dc(), TRANSPARENT);
    ::SetTextColor(expected.Dc(), SlotColor(Slots::TextColor));
    ::DrawTextW(expected.Dc(), L"10", -1, &rect, DT_CENTER);
    EXPECT_EQ(Snapshot::OfClient(control), expected.Snap());

    control.SelectChannel(9, TRUE, TRUE);
    // The overlay covers all pixels of the one cell, so nothing of the number shows through.
    EXPECT_EQ(Snap().Count(SlotColor(Slots::OverlaySelected)), 320 * 100);
}

}  // namespace
}  // namespace Tarn::Testing
