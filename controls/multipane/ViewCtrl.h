#pragma once

#include "controls/multipane/Child.h"
#include "controls/multipane/PaneStack.h"

namespace Tarn::Mirel {

/// The parent of the pane windows: it stacks and scrolls them, and draws their title bars.
class MultiPaneCtrl::ViewCtrl : public Child {
    DECLARE_MESSAGE_MAP()
    DECLARE_WIDGET_MAP()

public:
    explicit ViewCtrl(MultiPaneCtrl& owner);

    void AddWidgetsOf(Pane& pane);
    void RemoveWidgetsOf(const Pane& pane);
    /// Moves the host's windows, whose handlers may change the panes or delete the control.
    void RecalcLayout(int redraw) override;

private:
    static PaneStack::Item StackItemOf(const Pane& pane);
    PaneStack Stack() const;
    CRect ContentOf(const Pane& pane) const;
    void UpdateScrollBar();
    void PlacePanes();
    void PlaceTitleButtons(const Pane& pane) const;
    void MovePaneWindows();

    void ExcludeCovered(CDC& dc) override;
    void DrawContent(CDC& dc) override;
    void DrawTitle(CDC& dc, const Pane& pane);

    void OnEngineDestroy() override;
    afx_msg void OnVScroll(UINT code, UINT thumb, CScrollBar* bar);
    afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    const SplitterWidget* SplitterAt(CPoint point) const;

    void OnExpandButton(std::uint32_t widgetId);
    void OnCollapseButton(std::uint32_t widgetId);
    void OnMinimizeButton(std::uint32_t widgetId);
    void OnSplitterMoving(tagNotifyMsgHdr* header, std::int64_t* result);
    void OnSplitterMoved(tagNotifyMsgHdr* header, std::int64_t* result);
    const Pane* StoreDraggedSize(const tagNotifyMsgHdr& header);
};

}  // namespace Tarn::Mirel
