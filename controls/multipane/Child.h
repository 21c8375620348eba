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

/// What the view and the nav bar share. They keep no panes, sizes or skin of their own, but read the owner's.
class MultiPaneCtrl::Child : public SkinnedControl<> {
    DECLARE_MESSAGE_MAP()

public:
    ~Child() override;

protected:
    Child(const wchar_t* windowClass, MultiPaneCtrl& owner, std::uint64_t backgroundSlot);

    virtual void RecalcLayout(int redraw) = 0;
    /// Takes what other windows cover out of the painting.
    virtual void ExcludeCovered(CDC&) {}
    /// Between the background and the widgets.
    virtual void DrawContent(CDC&) {}

    /// Adds a visible widget with an empty rectangle, which draws from copies of the listed slots.
    template <class WidgetClass>
    void AddPart(PaneWidget<WidgetClass>& part, PaneWidgetIds ids, std::uint64_t paneId,
                 std::span<const SlotCopy> slots)
    {
        auto widget = std::make_unique<WidgetClass>();
        part = {ids.firstWidget + paneId, ids.firstResource + paneId, widget.get()};
        widget->Create(part.widgetId, RECT{}, InnerSkin(m_skins, part.resourceId, OwnerSkin(), slots),
                       nullptr);
        AddWidget(widget.release());
    }

    template <class WidgetClass>
    void RemovePart(const PaneWidget<WidgetClass>& part)
    {
        RemoveWidget(part.widgetId, TRUE);
        m_skins.RemoveResource(part.resourceId, TRUE);
    }

    SkinResource* OwnerSkin() const { return m_owner.GetSkinResource(); }
    void NotifyOwner(int code, std::uint64_t paneId);
    /// What was moved must be painted sooner or later; with `now`, at once.
    void Refresh(int now);

    MultiPaneCtrl& m_owner;

private:
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT type, int cx, int cy);

    std::uint64_t m_backgroundSlot;
    SkinResourcePool m_skins;
};

}  // namespace Tarn::Mirel
