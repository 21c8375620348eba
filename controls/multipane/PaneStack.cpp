/*
 * Computes the rectangles of stacked panes without touching a window. The constructor stacks the
 * items at their own heights, shifted up by the scroll position, and measures the extent; ShareOut
 * then gives height left over in the client area to the variable panes.
 */
#include "controls/multipane/PaneStack.h"

#include <algorithm>

namespace Tarn::Mirel {
namespace {

constexpr int SplitterHeight = 4;
/// Keeps the splitter of a pane that fills the view within reach.
constexpr int FillReserve = 6;

int OwnHeight(const PaneStack::Item& item, int titleHeight)
{
    using Kind = PaneStack::Kind;
    const bool titleOnly = item.kind == Kind::Collapsed || (item.kind == Kind::Variable && item.height == 0);
    return titleOnly ? titleHeight : item.height;
}

CRect SplitterBelow(const CRect& pane, int distance)
{
    return {pane.left, pane.bottom + distance, pane.right, pane.bottom + distance + SplitterHeight};
}

}  // namespace

PaneStack::PaneStack(const CRect& client, int scrollPosition, const Spacing& spacing,
                     std::span<const Item> items)
{
    const CRect& offset = spacing.offset;
    const int top = client.top + offset.top - scrollPosition;
    int y = top;
    bool anyExpanded = false;
    for (const Item& item : items) {
        // An absent item still gets an empty place, so that places and items keep the same index;
        // callers walk the two in step.
        Place& place = m_places.emplace_back();
        if (item.kind == Kind::Absent)
            continue;
        place.ownHeight = OwnHeight(item, spacing.titleHeight);
        place.pane = {client.left + offset.left, y, client.right - offset.right, y + place.ownHeight};
        if (item.kind == Kind::Variable)
            place.splitter = SplitterBelow(place.pane, 0);
        y += place.ownHeight + place.splitter.Height() + spacing.gap;
        anyExpanded = anyExpanded || item.kind != Kind::Collapsed;
    }

    // A stack of nothing but title bars keeps the gap after the last one.
    m_extent = offset.top + y - top - (anyExpanded ? spacing.gap : 0) + offset.bottom;
    m_fillHeight = client.Height() - offset.top - offset.bottom - FillReserve;
    ShareOut(client.Height() - m_extent, items);
}

void PaneStack::ShareOut(int spare, std::span<const Item> items)
{
    const auto variableCount = std::ranges::count(items, Kind::Variable, &Item::kind);
    // Without spare height the panes keep their own heights, and the stack may be higher than the
    // client area.
    if (spare <= 0 || variableCount == 0)
        return;

    // The shift adds up as a fraction and is cut only when used, so rounding losses do not pile
    // up. With 100 to spare and three variable panes, each grows by 33 and they move down by 0, 33
    // and 66. ownHeight stays without the share.
    const double share = spare / static_cast<double>(variableCount);
    double shift = 0;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].kind == Kind::Absent)
            continue;
        Place& place = m_places[index];
        place.pane.OffsetRect(0, static_cast<int>(shift));
        if (items[index].kind != Kind::Variable)
            continue;
        place.pane.bottom += static_cast<int>(share);
        place.splitter = SplitterBelow(place.pane, 1);
        shift += share;
    }
}

}  // namespace Tarn::Mirel
