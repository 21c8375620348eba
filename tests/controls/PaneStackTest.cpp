/*
 * Checks the layout arithmetic of PaneStack on plain numbers, without making a window. A view, a
 * scroll position, the shared Spacing and a list of items go into the constructor, and the tests
 * compare the places and heights that come out. The first test varies kinds and heights
 * unscrolled; the second looks at scrolling and splitters.
 */
#include "controls/multipane/PaneStack.h"
#include "support/WindowTest.h"

namespace Tarn::Testing {
namespace {

using Mirel::PaneStack;
using Kind = PaneStack::Kind;

const PaneStack::Spacing Spacing{.offset = {2, 3, 4, 5}, .gap = 10, .titleHeight = 20};

TEST(PaneStackTest, StacksPanesAndSharesTheSpareHeight)
{
    using Span = std::pair<int, int>;
    // A Variable pane is followed by 4 pixels of splitter and then the gap of 10. In the last case
    // the items need 186 of 247 pixels, so two Variable panes share 61. They grow by 30 whole
    // pixels to 70 and 80, and the two halves left over put the Fixed pane at 212, not 211.
    const struct {
        const char* name;
        int viewHeight;
        std::vector<PaneStack::Item> items;
        std::vector<Span> panes;
        // Counts the items' own heights, before sharing: 3 + 50 + 10 + 60 + 5 = 128.
        int extent;
    } cases[] = {
        {"empty", 300, {}, {}, 8},
        {"fixed panes leave the rest empty",
         300,
         {{Kind::Fixed, 50}, {Kind::Fixed, 60}},
         {{3, 53}, {63, 123}},
         128},
        {"title bars alone keep the last gap", 300, {{Kind::Collapsed, 90}}, {{3, 23}}, 38},
        {"absent panes take no room", 300, {{Kind::Absent, 90}, {Kind::Fixed, 50}}, {{0, 0}, {3, 53}}, 58},
        {"too high to share", 50, {{Kind::Variable, 0}, {Kind::Variable, 70}}, {{3, 23}, {37, 107}}, 116},
        {"shares of 30.5 push the others down",
         247,
         {{Kind::Variable, 40}, {Kind::Collapsed, 0}, {Kind::Variable, 50}, {Kind::Fixed, 30}},
         {{3, 73}, {87, 107}, {117, 197}, {212, 242}},
         186},
    };
    for (const auto& each : cases) {
        const PaneStack stack({0, 0, 200, each.viewHeight}, 0, Spacing, each.items);
        std::vector<Span> panes;
        for (const PaneStack::Place& place : stack.Places())
            panes.emplace_back(place.pane.top, place.pane.bottom);
        EXPECT_EQ(panes, each.panes) << each.name;
        EXPECT_EQ(stack.Extent(), each.extent) << each.name;
    }
}

TEST(PaneStackTest, ASplitterLiesAPixelLowerWhenHeightWasShared)
{
    const PaneStack::Item items[] = {{Kind::Variable, 100}};
    const PaneStack scrolled({0, 0, 200, 80}, 30, Spacing, items);
    EXPECT_EQ(scrolled.Places()[0].pane, CRect(2, -27, 196, 73));
    EXPECT_EQ(scrolled.Places()[0].splitter, CRect(2, 73, 196, 77));
    EXPECT_EQ(scrolled.FillHeight(), 66);

    // The stack needs 112 of 300 pixels, so the pane takes the spare 188 and ends at 291.
    const PaneStack roomy({0, 0, 200, 300}, 0, Spacing, items);
    EXPECT_EQ(roomy.Places()[0].splitter, CRect(2, 292, 196, 296));
    EXPECT_EQ(roomy.Places()[0].ownHeight, 100);
}

}  // namespace
}  // namespace Tarn::Testing
