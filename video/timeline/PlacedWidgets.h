#pragma once

#include <mirel/LifeWatch.h>
#include <mirel/WidgetHandler.h>

#include <map>

namespace Tarn::Mirel::Timeline {

/// The widgets that the control put in its window, by their holders. A widget that leaves the window is the
/// host's from then on, wherever it goes, also back into this window under its old id; the control never
/// takes it out again.
class PlacedWidgets {
public:
    void Add(const void* holder, Widget& widget) { m_placed.try_emplace(holder, widget); }

    /// Takes the holder's widget out of the window and returns it, if it is still there as the control put
    /// it; else null. The holder is forgotten either way.
    Widget* TakeOut(const void* holder, WidgetHandler& window)
    {
        const auto placed = m_placed.extract(holder);
        if (!placed || !placed.mapped().watch)
            return nullptr;
        return window.RemoveWidget(placed.mapped().id, FALSE);
    }

private:
    struct Placed {
        explicit Placed(Widget& widget) : id(widget.GetWidgetId()), watch(widget) {}

        std::uint64_t id;
        LifeWatch watch;  ///< Ends when the widget leaves the window.
    };

    std::map<const void*, Placed> m_placed;
};

}  // namespace Tarn::Mirel::Timeline
