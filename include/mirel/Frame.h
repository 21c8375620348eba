#pragma once

#include <mirel/Panel.h>

namespace Tarn::Mirel {

/// The engine of a window that has a frame.
class MIREL_API FrameSkinEngine : public SkinEngine, public PanelHandler {
public:
    FrameSkinEngine();
    ~FrameSkinEngine() override;

    /// Whether the frame is drawn as active. Frame widgets ask this to pick their look.
    virtual int IsActivated();

protected:
    void OnEngineDestroy() override;
};

/// What Frame, DialogPanel and Popup share. Any redraw request repaints the whole window with its frame.
template <class Window>
class MIREL_API FramedWindow : public SkinnedWindow<Window, FrameSkinEngine> {
public:
    ~FramedWindow() override;

    int IsActivated() override;

protected:
    using SkinnedWindow<Window, FrameSkinEngine>::SkinnedWindow;

    /// Also removes the panels.
    void OnEngineDestroy() override;
    void OnUpdateDraw(std::uint64_t widgetId, int now) override;
    void OnUpdateDrawRect(std::uint64_t widgetId, const RECT* rect, int now) override;

    /// Runs the window's ON_UPDATE_COMMAND_UI handlers for the menu's items.
    afx_msg void OnInitMenuPopup(CMenu* menu, UINT index, BOOL systemMenu);

    // The skinned frame: frame widgets paint it and hear the mouse in it. Default processing follows the
    // mouse messages, so hit testing, dragging and sizing stay the system's.

    afx_msg void OnNcPaint();
    afx_msg BOOL OnNcActivate(BOOL active);
    afx_msg void OnNcLButtonDblClk(UINT hitTest, CPoint point);
    afx_msg void OnNcLButtonDown(UINT hitTest, CPoint point);
    afx_msg void OnNcLButtonUp(UINT hitTest, CPoint point);
    afx_msg void OnNcMouseMove(UINT hitTest, CPoint point);
    afx_msg void OnNcRButtonDblClk(UINT hitTest, CPoint point);
    afx_msg void OnNcRButtonDown(UINT hitTest, CPoint point);
    afx_msg void OnNcRButtonUp(UINT hitTest, CPoint point);
    /// For WM_SETTEXT and WM_SETICON, whose default processing paints the standard frame over the skin.
    afx_msg LRESULT OnCaptionChanged(WPARAM wParam, LPARAM lParam);

    /// Records the state of WM_NCACTIVATE and tells the system, without letting it paint the frame.
    BOOL SetActivated(BOOL active);

private:
    CPoint ScreenToFrame(CPoint point);

    int m_activated = 0;
};

/// A top-level window whose client area and frame are both painted by widgets.
/// Make it with new: it deletes itself when its window is destroyed, and when Create fails.
class MIREL_API Frame : public FramedWindow<CWnd> {
    DECLARE_MESSAGE_MAP()

public:
    /// Throws the framework's resource exception when the window class cannot be registered.
    Frame();
    ~Frame() override;

    /// Makes a hidden, resizable window of no size.
    virtual int Create();

    int IsActivatedApp() const { return m_appActivated; }
    /// SIZE_RESTORED, SIZE_MINIMIZED or SIZE_MAXIMIZED.
    int GetSizeType() const;

protected:
    void PostNcDestroy() override;

    /// Kept for the derived class; the toolkit does not read it. The resource stays the caller's.
    void SetFrameResource(SkinResource* skin) { m_frameResource = skin; }

    afx_msg void OnPaint();
    afx_msg void OnActivateApp(BOOL active, DWORD threadId);

    SkinResource* m_frameResource = nullptr;

private:
    int m_appActivated = 0;
};

}  // namespace Tarn::Mirel
