#pragma once

#include <mirel/SkinnedWindow.h>

namespace Tarn::Mirel {

/// What MotionSetCtrl, ChannelSelCtrl and GridCheckCtrl share: cells that the user drags over with either
/// mouse button. Widgets that a host adds are drawn over the cells and see the mouse first; while one of them
/// holds the capture the cells are left alone. Timers do not reach such widgets.
/// Without a skin nothing is painted, but the drags work.
class MIREL_API DragControl : public SkinnedControl<> {
protected:
    /// The `button` of OnMousePress and OnMouseRelease.
    enum : UINT { LeftButton = 1, RightButton = 2 };

    /// Whether a left press takes the keyboard focus even when a widget then claims the press.
    enum class LeftPressFocus { Always, UnlessOnWidget };

    DragControl(const wchar_t* windowClass, LeftPressFocus focus);

    /// These start and end a drag. 0 leaves the message to default processing.
    virtual int OnMousePress(UINT button, CPoint point) = 0;
    virtual int OnMouseRelease(UINT button, CPoint point) = 0;

    /// Whether the control has captured the mouse for itself, not for a widget.
    bool HoldsMouse() const { return m_holdsMouse; }

    // These three call into the host. Those with a result tell whether the control's window is still there.

    bool TakeFocus();
    void HoldMouse();
    /// Ends a drag, with nothing applied.
    bool ReleaseMouse();

    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* newOwner);
    DECLARE_MESSAGE_MAP()

private:
    virtual void LayOutCells() = 0;
    /// Paints over white. There is a skin.
    virtual void PaintCells(CDC& dc, const CRect& client) = 0;
    virtual void FollowPointer(UINT flags, CPoint point) = 0;
    /// The mouse is no longer held: drops whatever followed it. Must not call into the host.
    virtual void ForgetDrag() = 0;

    using WidgetMouseHandler = int (DragControl::*)(int layer, CPoint point);

    bool WidgetsPass(WidgetMouseHandler handler, CPoint point);
    bool WidgetsPassUnlessHeld(WidgetMouseHandler handler, CPoint point);
    void DefaultUnless(const std::function<int()>& handled);
    void LetGo();

    LeftPressFocus m_leftPressFocus;
    bool m_holdsMouse = false;
};

}  // namespace Tarn::Mirel
