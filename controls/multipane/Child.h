#pragma once

#include "framework/resources/SkinDrawing.h"

#include <mirel/ButtonWidget.h>
#include <mirel/MultiPaneCtrl.h>

namespace Tarn::Mirel {

/// The widget ids and resource ids of one kind of widget: those of pane 0, to which a pane's id is added.
struct PaneWidgetIds {
    std::uint32_t firstWidget;
    std::uint64_t firstResource;

    constexpr std::uint32_t LastWidget() const { return firstWidget + MultiPaneCtrl::MaxPaneId; }
};

/// The pane's widget of that kind, as its window holds it now: a host may have removed it, or put another
/// in its place.
template <class WidgetClass>
WidgetClass* FindPart(const WidgetHandler& window, const MultiPaneCtrl::PaneWidget<WidgetClass>& part)
{
    return dynamic_cast<WidgetClass*>(const_cast<Widget*>(window.GetWidget(part.widgetId)));
}

template <class WidgetClass>
void Relink(const WidgetHandler& window, MultiPaneCtrl::PaneWidget<WidgetClass>& part)
{
    part.widget = FindPart(window, part);
}

/// Adds and removes the widgets of the panes, each with its own copies of the owner's images.
struct MultiPaneCtrl::Child::Parts {
    /// A visible widget with an empty rectangle, which draws from copies of the listed slots. Only the
    /// owner's own windows make the copies anew; another takes them as they are, for the owner's widgets draw
    /// from them too.
    template <class WidgetClass>
    static void Add(Child& child, PaneWidget<WidgetClass>& part, PaneWidgetIds ids, std::uint64_t paneId,
                    std::span<const SlotCopy> slots)
    {
        auto widget = std::make_unique<WidgetClass>();
        part = {ids.firstWidget + paneId, ids.firstResource + paneId, nullptr};
        const auto copies = child.IsOwnersChild() ? RenewedInnerSkin : InnerSkin;
        widget->Create(part.widgetId, RECT{},
                       copies(child.m_owner.m_partSkins, part.resourceId, child.OwnerSkin(), slots), nullptr);
        // Adding it sets the pointer.
        if (!child.AddWidget(widget.get()))
            return;
        child.m_made.erase(part.widgetId);
        child.m_made.try_emplace(part.widgetId, *widget.release());
    }

    /// Removes the widget only if it is still the one that Add made: a host may have put its own in its
    /// place. Its skin stays, for a host may have taken the widget out and keep it.
    template <class WidgetClass>
    static void Remove(Child& child, const PaneWidget<WidgetClass>& part)
    {
        // Out of the list first, for destroying the widget may call the host.
        const auto made = child.m_made.extract(part.widgetId);
        if (made && made.mapped())
            child.RemoveWidget(part.widgetId, TRUE);
    }
};

}  // namespace Tarn::Mirel
