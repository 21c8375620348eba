#pragma once

#include <atltypes.h>

#include <span>
#include <vector>

namespace Tarn::Mirel {

/// Where panes lie when they are stacked from the top of a view.
class PaneStack {
public:
    struct Spacing {
        CRect offset;
        int gap;
        int titleHeight;
    };

    enum class Kind { Absent, Collapsed, Fixed, Variable };

    struct Item {
        Kind kind;
        int height;  ///< With the title bar. A variable pane of height 0 is as high as its title bar.
    };

    struct Place {
        CRect pane{0, 0, 0, 0};
        CRect splitter{0, 0, 0, 0};  ///< Only a variable pane has one.
        int ownHeight = 0;           ///< Without its share of the spare height.
    };

    PaneStack(const CRect& client, int scrollPosition, const Spacing& spacing, std::span<const Item> items);

    /// One for each item.
    const std::vector<Place>& Places() const { return m_places; }
    /// The height that the stack needs, with the offsets above and below it.
    int Extent() const { return m_extent; }
    /// The greatest height to which a pane without a bound of its own can be dragged.
    int FillHeight() const { return m_fillHeight; }

private:
    void ShareOut(int spare, std::span<const Item> items);

    std::vector<Place> m_places;
    int m_extent = 0;
    int m_fillHeight = 0;
};

}  // namespace Tarn::Mirel
