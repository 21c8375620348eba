/*
 * Drives a control that holds zones of selectable blocks and checks them through bit masks, byte
 * arrays, mouse drags and painted pixels. The fixture creates a window for three by three blocks
 * and collects the selected flag of each notification in reported: 1 for a left drag, 0 for a
 * right one. A drag works on the current zone and is applied when a button is released. In the
 * masks, each element is a row and each bit a column, with bit 0 leftmost.
 */
#include "../DragFixture.h"

#include <mirel/MotionSetCtrl.h>

#include <array>
#include <string>
#include <vector>

namespace Tarn::Testing {
namespace {

using namespace Mirel;
using Slots = MotionSetSkinSlots;
using Masks = std::array<std::uint64_t, 3>;

constexpr int Side = 100;

// The column comes first: Middle(2, 0) is (250, 50), in the top-right block.
CPoint Middle(int column, int row)
{
    return {column * Side + Side / 2, row * Side + Side / 2};
}

// Three by three blocks of 100 pixels.
class MotionSetTest : public DragFixture<MotionSetCtrl> {
protected:
    MotionSetTest()
    {
        skin.FillRange(Slots::Background, Slots::TestColor);
        // Four lines of one pixel frame three blocks, so the window needs one pixel more than 3 *
        // 100.
        Create({3 * Side + 1, 3 * Side + 1});
        control.SetBlockCount(0, 3);
        host.onNotify = [this](NMHDR& header) {
            reported.push_back(RecordOf<MotionSetBlockNotify>(header).selected);
            return 0;
        };
    }

    Masks Selection(int zone = 0)
    {
        // A 9 has bit 3 set, which three columns cannot produce, so a mask that was not written
        // stands out.
        Masks masks{9, 9, 9};
        control.GetBlock(zone, masks.data(), 3);
        return masks;
    }

    // The middle of a block lies between two lines of its hatch.
    COLORREF HatchAt(int column, int row) const { return PixelAt(Middle(column, row) + CSize(1, 0)); }

    std::vector<int> reported;
};

TEST_F(MotionSetTest, ZonesKeepTheirOwnValuesAndAbsentOnesAreRefused)
{
    EXPECT_FALSE(control.SetZoneCount(0));
    ASSERT_TRUE(control.SetZoneCount(3));
    // The data is a bit above the low 32, so it would be lost if it were stored in fewer.
    EXPECT_TRUE(control.SetZoneSens(2, 70) && control.SetZoneData(2, 1ULL << 40) && control.SetCurZone(2));
    EXPECT_EQ(control.GetZoneSens(2), 70);
    EXPECT_EQ(control.GetZoneData(2), 1ULL << 40);
    EXPECT_EQ(control.GetZoneSens(1), 0);

    control.SetZoneCount(1);
    // The current zone is now one that no longer exists. The control must then draw no grid and
    // ignore the mouse.
    EXPECT_EQ(control.GetCurZone(), 2);
    // Zone 1 is the first absent one, and a refused GetBlockCount must leave columns at 5.
    for (const int zone : {-1, 1, 2}) {
        int columns = 5;
        EXPECT_FALSE(control.SetCurZone(zone) || control.SetZoneSens(zone, 1) ||
                     control.SetBlockCount(zone, 2) || control.GetBlockCount(zone, columns) ||
                     control.SetWindowRect(zone, {}));
        EXPECT_EQ(columns, 5);
    }
    EXPECT_EQ(Drawn(Slots::GridColor), CRect());

    // Neither an absent zone nor one without blocks starts a drag.
    mouse.Drag(Middle(0, 0), Middle(1, 1));
    // Zone 0 exists, but it lost its blocks when the number of zones was set.
    control.SetCurZone(0);
    mouse.Drag(Middle(0, 0), Middle(1, 1));
    EXPECT_THAT(reported, IsEmpty());
}

TEST_F(MotionSetTest, BytesAndMasksCoverOnlyTheirCounts)
{
    const Masks masks{0x1, 0x6, 0x0};
    EXPECT_TRUE(control.SetBlock(0, masks.data(), 3));
    BYTE first[]{0, 200, 7, 7};
    BYTE second[]{7, 7, 7, 7};
    BYTE* rows[]{first, second};
    // Two columns of one row are written: the 0 clears column 0 and the 200 selects column 1, so
    // the mask becomes 0x2. Row 1 keeps its 0x6.
    EXPECT_TRUE(control.SetBlock(0, rows, 2, 1));
    EXPECT_EQ(Selection(), (Masks{0x2, 0x6, 0x0}));

    // One column of two rows is read. GetBlock reports whether it found a selected block, and
    // column 0 has none, but the bytes are written all the same.
    EXPECT_FALSE(control.GetBlock(0, rows, 1, 2));
    EXPECT_THAT(second, ElementsAre(0, 7, 7, 7));
    EXPECT_TRUE(control.GetBlock(0, rows, 4, 2));
    // The 200 must not turn into a plain 1, and the fourth column, which the zone lacks, reads 0.
    EXPECT_THAT(first, ElementsAre(0, 200, 0, 0));

    control.SetBlockCount(0, 64);
    std::array<std::uint64_t, 64> corner{};
    std::array<std::uint64_t, 64> read{};
    // Bit 63 of the last mask is the farthest corner that masks can reach.
    corner.back() = 1ULL << 63;
    control.SetTestBlock(0, corner.data(), 64);
    // Setting the count that the zone already has must keep the test marks.
    control.SetBlockCount(0, 64);
    control.GetTestBlock(0, read.data(), 64);
    EXPECT_EQ(read, corner);
    // Test marks are kept apart from the selection, which is still empty.
    EXPECT_FALSE(control.GetBlock(0, read.data(), 64));
}

TEST_F(MotionSetTest, OnGridsThatAreNotSquareBitsAreColumnsAndMasksAreRows)
{
    // The window is 301 pixels square, so that the blocks are 300 pixels divided by their counts. The bytes
    // are read into a square of n by n; '?' marks those left alone.
    const struct {
        // In the first case 0xD has bits 0, 2 and 3 set, which gives "#.##", and the masks past
        // the second row are ignored. In the second, 0x1C has just bits that lie beyond two
        // columns, so its row stays empty.
        int columns, rows;
        std::vector<std::uint64_t> written;
        std::vector<std::string> bytes;
        std::vector<std::uint64_t> read;
    } cases[] = {
        {4, 2, {0xD, 0x4, 0xF, 0xF}, {"#.##", "..#.", "????", "????"}, {0xD, 0x4, 0x0, 0x0}},
        {2,
         5,
         {0x1, 0x2, 0x3, 0x1C, 0x2},
         {"#.???", ".#???", "##???", "..???", ".#???"},
         {0x1, 0x2, 0x3, 0x0, 0x2}},
        {3, 1, {0x6, 0x7, 0x7}, {".##", "???", "???"}, {0x6, 0x0, 0x0}},
    };
    for (const auto& [columns, rows, written, bytes, read] : cases) {
        SCOPED_TRACE(testing::Message() << columns << " by " << rows);
        control.SetBlockCount(0, columns, rows);
        const int n = static_cast<int>(written.size());
        EXPECT_TRUE(control.SetBlock(0, written.data(), n));

        // The 9 marks bytes that GetBlock does not write, and the picture shows them as '?'.
        std::vector<std::vector<BYTE>> square(n, std::vector<BYTE>(n, 9));
        std::vector<BYTE*> rowStarts;
        for (std::vector<BYTE>& row : square)
            rowStarts.push_back(row.data());
        EXPECT_TRUE(control.GetBlock(0, rowStarts.data(), columns, rows));
        std::vector<std::string> picture;
        for (const std::vector<BYTE>& row : square) {
            picture.emplace_back();
            for (const BYTE byte : row)
                picture.back() += byte == 1 ? '#' : byte == 0 ? '.' : '?';
        }
        EXPECT_EQ(picture, bytes);

        const CSize block(300 / columns, 300 / rows);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // Between two lines of the hatch.
                const CPoint inside(column * block.cx + 10, row * block.cy + 11);
                const bool selected = bytes[row][column] == '#';
                EXPECT_EQ(PixelAt(inside), SlotColor(selected ? Slots::SelectedColor : Slots::Background))
                    << "column " << column << ", row " << row;
            }
        }

        // Unlike the bytes, masks for rows that the zone lacks are overwritten with 0, so they
        // must not start at 0.
        std::vector<std::uint64_t> masks(n, 0xFF);
        EXPECT_TRUE(control.GetBlock(0, masks.data(), n));
        EXPECT_EQ(masks, read);
    }
}

TEST_F(MotionSetTest, ADragOnAGridThatIsNotSquareSelectsItsRectangleOfBlocks)
{
    // Four columns of 75 pixels, two rows of 150.
    control.SetBlockCount(0, 4, 2);
    // The corners fall in column 1, row 0 and column 3, row 1, so columns 1 to 3 of both rows are
    // selected: 0xE.
    mouse.Drag({80, 10}, {290, 160});
    std::array<std::uint64_t, 4> masks{};
    control.GetBlock(0, masks.data(), 4);
    EXPECT_EQ(masks, (std::array<std::uint64_t, 4>{0xE, 0xE, 0, 0}));
    // This takes columns 2 and 3 away again, from the last block back to y = 0, and leaves bit 1.
    mouse.Drag({299, 299}, {160, 0}, MouseButton::Right);
    control.GetBlock(0, masks.data(), 4);
    EXPECT_EQ(masks, (std::array<std::uint64_t, 4>{0x2, 0x2, 0, 0}));
    EXPECT_THAT(reported, ElementsAre(1, 0));
}

TEST_F(MotionSetTest, UnsoundArraysAndCountsChangeNothing)
{
    // The argument is the zone, not a value: every block of zone 0 becomes selected. A refused
    // call that wrote something after all would then show.
    control.SetAll(0);
    // One element more than the largest valid count, so that the call with 65 still passes a real
    // array of that length.
    std::array<std::uint64_t, 65> masks{};
    BYTE row[3]{};
    // The first row is valid and the second null, so the call must be refused before it touches
    // the first.
    BYTE* rows[]{row, nullptr};
    for (const int n : {-1, 0, 65})
        EXPECT_FALSE(control.SetBlock(0, masks.data(), n) || control.GetBlock(0, masks.data(), n)) << n;
    EXPECT_FALSE(control.SetBlock(0, nullptr, 3) || control.GetBlock(0, nullptr, 3));
    EXPECT_FALSE(control.SetBlock(0, nullptr, 3, 3) || control.GetBlock(0, nullptr, 3, 3));
    EXPECT_FALSE(control.SetBlock(0, rows, 3, 2) || control.GetBlock(0, rows, 3, 2));
    EXPECT_FALSE(control.SetBlockCount(0, 65537, 1));
    EXPECT_EQ(Selection(), (Masks{7, 7, 7}));
    EXPECT_EQ(masks[0], 0U);
}

TEST_F(MotionSetTest, OnlyTheCurrentZoneFollowsTheSizeAndRedraws)
{
    control.SetZoneCount(2);
    for (const int zone : {0, 1}) {
        control.SetBlockCount(zone, 3);
        control.SetWindowMaxSize(zone, {301, 301});
        // Zone 0 is the current one, and even there setting the rectangle asks for no repaint.
        EXPECT_FALSE(Redraws([&] { control.SetWindowRect(zone, {100, 100, 200, 200}); }));
    }
    Resize({602, 301});

    CRect rect;
    EXPECT_TRUE(control.GetWindowRect(0, rect));
    EXPECT_EQ(rect, CRect(100, 100, 200, 201));
    control.GetWindowRect(1, rect);
    // The window is twice as wide now. Zone 1 was not current during the resize, so its left and
    // right edges read half of 100 and 200 until it is made current.
    EXPECT_EQ(rect, CRect(50, 100, 100, 201));
    control.SetCurZone(1);
    control.GetWindowRect(1, rect);
    EXPECT_EQ(rect, CRect(100, 100, 200, 201));

    EXPECT_FALSE(Redraws([&] { control.Reset(0); }));
    EXPECT_TRUE(Redraws([&] { control.Reset(1); }));
    EXPECT_FALSE(control.GetWindowRect(1, rect));
    // A zone that was reset has no rectangle, and the refused call leaves the old one in place.
    EXPECT_EQ(rect, CRect(100, 100, 200, 201));
}

TEST_F(MotionSetTest, LeftDragsAddAndRightDragsTakeAway)
{
    // An end outside the window counts as the nearest block, here column 2, row 2, so two by two
    // blocks are added.
    mouse.Drag(Middle(1, 1), {700, 500});
    EXPECT_EQ(Selection(), (Masks{0, 6, 6}));
    // Upwards and to the left the nearest block is the first, so column 0 gains rows 0 and 1.
    mouse.Drag(Middle(0, 1), {-50, -50});
    EXPECT_EQ(Selection(), (Masks{1, 7, 6}));
    // The last pixel lies in no block.
    mouse.Drag({300, 300}, Middle(2, 1), MouseButton::Right);
    EXPECT_EQ(Selection(), (Masks{1, 3, 2}));
    // The double click adds one report, not two.
    mouse.DoubleClick(Middle(2, 0));
    EXPECT_THAT(reported, ElementsAre(1, 1, 0, 1));
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(MotionSetTest, AClickSelectsTheBlockOfItsFirstOrLastPixel)
{
    const struct {
        CPoint point;
        Masks selected;
    } cases[] = {
        {{0, 0}, {1, 0, 0}},
        {{99, 99}, {1, 0, 0}},
        {{100, 99}, {2, 0, 0}},
        {{99, 100}, {0, 1, 0}},
        {{200, 0}, {4, 0, 0}},
        {{299, 299}, {0, 0, 4}},
        {{0, 299}, {0, 0, 1}},
        // The last pixel lies in no block: the nearest one takes the click.
        {{300, 300}, {0, 0, 4}},
        {{300, 0}, {4, 0, 0}},
        {{301, 150}, {0, 0, 0}},
    };
    for (const auto& [point, selected] : cases) {
        // Each click must start from an empty selection, as left clicks add to it.
        control.Reset(0);
        mouse.Click(point);
        EXPECT_EQ(Selection(), selected) << testing::PrintToString(point);
    }
}

TEST_F(MotionSetTest, ARectangleSetInsideTheNotificationIsShown)
{
    control.SetWindowMaxSize(0, {301, 301});
    host.onNotify = [this](NMHDR&) {
        // The clicked block is already painted when the rectangle changes, so the control has to
        // paint once more after the handler.
        control.UpdateWindow();  // As under a message box.
        return control.SetWindowRect(0, {200, 200, 300, 300});
    };
    mouse.Click(Middle(0, 0));
    // The rectangle picks the block at column 2, row 2, and the clicked one must be gone from the
    // screen.
    EXPECT_EQ(Drawn(Slots::SelectedColor), CRect(201, 201, 300, 300));
}

TEST_F(MotionSetTest, TheOtherButtonStartsAgainAndTheFirstReleaseDecides)
{
    mouse.Press(Middle(0, 0), MouseButton::Right);
    // The second press begins a new drag at its own block. Had the start stayed at (0, 0), row 0
    // would be selected as well.
    mouse.Press(Middle(1, 1));
    mouse.Release(Middle(2, 1));
    mouse.Release(MouseButton::Right);
    EXPECT_EQ(Selection(), (Masks{0, 6, 0}));

    mouse.Press(Middle(0, 0), MouseButton::Right);
    mouse.Press(Middle(1, 1));
    // The right button is released first, so the middle block is taken away and 0x6 becomes 0x4.
    // The left release that follows does nothing.
    mouse.Release(MouseButton::Right);
    mouse.Release();
    EXPECT_EQ(Selection(), (Masks{0, 4, 0}));
    EXPECT_THAT(reported, ElementsAre(1, 0));
}

TEST_F(MotionSetTest, WithoutMultiSelectionAPressClearsTheZone)
{
    control.SetMultiSelection(FALSE);
    // With all blocks selected, the result shows that the press cleared them.
    control.SetAll(0);
    mouse.Press(Middle(0, 0));
    // In this mode the other button does not restart the drag: the selection runs from (0, 0) to
    // (1, 0), which is 0x3 in the first row.
    mouse.Press(Middle(1, 1), MouseButton::Right);
    mouse.Release(Middle(1, 0));
    mouse.Release(MouseButton::Right);
    EXPECT_EQ(Selection(), (Masks{3, 0, 0}));

    // A right click empties the zone without a notification.
    mouse.Click(Middle(2, 2), MouseButton::Right);
    EXPECT_EQ(Selection(), Masks{});
    EXPECT_THAT(reported, ElementsAre(1));
}

TEST_F(MotionSetTest, ChangingTheCurrentZoneEndsADragAndLeavesNoPreview)
{
    control.SetZoneCount(2);
    control.SetBlockCount(0, 3);
    mouse.Press(Middle(0, 0));
    // Changing another zone, or choosing the current one again, leaves the drag alone. The preview
    // checked below proves it.
    control.SetBlockCount(1, 3);
    control.SetCurZone(0);
    EXPECT_EQ(HatchAt(0, 0), SlotColor(Slots::SelectPreviewColor));
    control.SetCurZone(1);
    mouse.Release();
    control.SetCurZone(0);
    EXPECT_EQ(HatchAt(0, 0), SlotColor(Slots::Background));
    EXPECT_THAT(reported, IsEmpty());
}

TEST_F(MotionSetTest, PreviewsWinOverTestMarksAndThoseOverTheSelection)
{
    // The marks lie on the first two blocks of the top row. The drag covers the second, so one
    // mark is hidden by the preview and the other stays visible.
    const Masks marks{0x3, 0, 0};
    control.SetAll(0);
    control.SetTestBlock(0, marks.data(), 3);
    for (const auto& [button, slot] : {std::pair{MouseButton::Left, Slots::SelectPreviewColor},
                                       std::pair{MouseButton::Right, Slots::ClearPreviewColor}}) {
        mouse.Press(Middle(1, 0), button);
        mouse.MoveTo(Middle(2, 2));
        // Moving back must shrink the preview from four columns of blocks' corners to column 1 of
        // rows 0 and 1.
        mouse.MoveTo(Middle(1, 1));
        EXPECT_EQ(Drawn(slot), CRect(101, 1, 200, 200));
        EXPECT_EQ(HatchAt(0, 0), SlotColor(Slots::TestColor));
        EXPECT_EQ(HatchAt(2, 2), SlotColor(Slots::SelectedColor));
        mouse.Release(button);
        EXPECT_EQ(Drawn(slot), CRect());
    }
    EXPECT_EQ(PixelAt(Middle(2, 2)), SlotColor(Slots::Background));
    // All pixels outside the nine block interiors of 99 by 99 belong to the grid lines.
    EXPECT_EQ(Snap().Count(SlotColor(Slots::GridColor)), 301 * 301 - 9 * 99 * 99);
}

TEST_F(MotionSetTest, TheOneBlockOfANewWindowIsHatchedAllOverInAnyColour)
{
    // The new window must start again with one zone, whatever the old one had.
    control.SetZoneCount(4);
    control.DestroyWindow();
    skin.Set(Slots::SelectedColor, new SkinColorImage(Colors::White));
    Create({702, 502});
    EXPECT_EQ(control.GetZoneCount(), 1);
    control.SetAll(0);
    // Half of the pixels inside the frame belong to the hatch. The count is limited to the
    // control, because the host around it is white too.
    EXPECT_EQ(Snap().Count(Colors::White, {0, 0, 702, 502}), 700 * 500 / 2);
}

TEST_F(MotionSetTest, ThePictureIsStretchedAndOwnedUntilAnotherReplacesIt)
{
    // In a 32-bit bitmap red is the high byte of the three, the reverse of a COLORREF, so the left
    // pixel is red and the right one blue.
    const std::uint32_t pixels[]{0xFF0000, 0x0000FF};
    const auto newPicture = [&] { return ::CreateBitmap(2, 1, 1, 32, pixels); };
    // All three are made before any is deleted, so none can be given the handle of a deleted one
    // and mislead the checks.
    const HBITMAP first = newPicture();
    const HBITMAP second = newPicture();
    const HBITMAP third = newPicture();

    control.SetBackgroundImage(first);
    EXPECT_EQ(PixelAt(Middle(0, 2)), Colors::Red);
    EXPECT_EQ(PixelAt(Middle(2, 0)), Colors::Blue);
    control.SetBackgroundImage(second);
    // The replaced picture belongs to the caller again, so deleting it must succeed. Removing a
    // picture, by contrast, deletes it.
    EXPECT_TRUE(::DeleteObject(first));
    control.RemoveBackgroundImage();
    EXPECT_EQ(::GetObjectType(second), 0U);
    EXPECT_EQ(PixelAt(Middle(0, 2)), SlotColor(Slots::Background));

    control.SetBackgroundImage(third);
    control.DestroyWindow();
    // The picture outlives the window and goes with the control object.
    EXPECT_NE(::GetObjectType(third), 0U);
    owner.reset();
    EXPECT_EQ(::GetObjectType(third), 0U);
}

}  // namespace
}  // namespace Tarn::Testing
