/*
 * Declares the bar that the owner fills pane by pane and that reports clicks back to it.
 */
#pragma once

#include "controls/multipane/Child.h"

#include <mirel/ToolTipCtrl.h>

namespace Tarn::Mirel {

/// The strip with the panes' icon buttons and the more button.
class MultiPaneCtrl::NavBar : public Child {
    DECLARE_MESSAGE_MAP()
    DECLARE_WIDGET_MAP()

public:
    explicit NavBar(MultiPaneCtrl& owner);

    void AddButtonOf(Pane& pane);
    void RemoveButtonOf(const Pane& pane) { RemovePart(pane.navButton); }
    // The owner calls this for a later change of skin; the first one is read from the owner when
    // the window is created.
    void SetToolTipSkin(SkinResource* skin) { m_toolTip.SetSkinResource(skin); }
    void RecalcLayout(int redraw) override;

    BOOL PreTranslateMessage(MSG* message) override;

private:
    void OnEngineCreate() override;
    void OnEngineDestroy() override;

    void OnNavButton(std::uint32_t widgetId);
    void OnMoreButton();
    afx_msg void OnToolTipNotify(UINT id, NMHDR* header, LRESULT* result);

    ToolTipCtrl m_toolTip;
    // Belongs to the bar and not to a pane, so it is made with the window.
    PaneWidget<ButtonWidget> m_moreButton;
};

}  // namespace Tarn::Mirel
