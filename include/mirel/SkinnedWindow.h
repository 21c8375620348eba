#pragma once

#include <mirel/SkinEngine.h>

namespace Tarn::Mirel {

/// Binds an engine to a real window: the base of every skinned window and control. It is built for the window
/// classes that the toolkit uses; hosts derive from Frame, Panel, DialogPanel, Popup or a control.
///
/// It has no message map of its own. Each class enters those of the handlers below that it wants.
template <class Window, class Engine = SkinEngine>
class MIREL_API SkinnedWindow : public Window, public Engine {
public:
    /// Deleting the object while its window lives releases the widgets and controls too.
    ~SkinnedWindow() override;

    CWnd* GetWnd() override;

    using Engine::GetFont;
    using Window::GetFont;

protected:
    using Window::Window;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnStartMouseCapture(std::uint64_t widgetId) override;
    void OnStopMouseCapture(std::uint64_t widgetId) override;
    int OnStartTimer(std::uint64_t widgetId, std::uint64_t timerId, std::uint64_t milliseconds) override;
    void OnStopTimer(std::uint64_t widgetId, std::uint64_t timerId) override;
    void OnUpdateDraw(std::uint64_t widgetId, int now) override;
    void OnUpdateDrawRect(std::uint64_t widgetId, const RECT* rect, int now) override;

    /// Default processing, then OnEngineCreate.
    afx_msg int OnCreate(CREATESTRUCT* create);
    /// OnEngineDestroy, then the window class's own handling.
    afx_msg void OnDestroy();
    /// Default processing, then the back buffer is dropped.
    afx_msg void OnSize(UINT type, int cx, int cy);
    /// Erases nothing, and answers 0.
    afx_msg BOOL OnEraseBkgnd(CDC* dc);

    // These pass the event to the engine, then to default processing. Any of them may return with the window
    // destroyed or this object deleted: an override that goes on afterwards needs a LifeWatch.

    afx_msg void OnTimer(UINT_PTR timerId);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* newOwner);

    /// The client rectangle; empty without a window.
    CRect ClientRect() const;
    /// Invalidates the client area. Does nothing without a window.
    void Redraw(bool erase = true);

    /// Runs the action, then default processing if the window is still there.
    void ThenDefault(const std::function<void()>& action);
    /// Runs default processing, and tells whether the window is still there.
    bool SurvivesDefault();
};

/// What all window controls share: the two forms of Create, the skin, and WM_NOTIFY to the parent.
template <class Window = CWnd>
class MIREL_API SkinnedControl : public SkinnedWindow<Window> {
public:
    /// The skin stays the caller's and must outlive the control. The font resource becomes the control's,
    /// even when the window cannot be created. Either may be null. The font resource that the control held
    /// before, from an earlier Create or SetFontResource, is not deleted: it becomes the caller's. To delete
    /// it, take it with GetFontResource before this call, unless it is the one passed again.
    virtual int Create(DWORD style, UINT id, CWnd* parent, const RECT& rect, SkinResource* skin,
                       FontResource* font);
    /// With the style ChildWindowStyle.
    virtual int Create(UINT id, CWnd* parent, const RECT& rect, SkinResource* skin, FontResource* font);

protected:
    /// `windowClass` is a string literal.
    explicit SkinnedControl(const wchar_t* windowClass);

    /// Registers the window class with which Create makes the window, unless that is a system control.
    void UseWindowClass(const wchar_t* windowClass);

    SkinResource* GetSkinResource() const { return m_skin; }

    /// Fills in the header of a record, sends it as WM_NOTIFY and returns the parent's answer; 0 without a
    /// window or a parent. The parent may destroy or delete the control meanwhile.
    LRESULT NotifyParent(int code, NMHDR& header);
    /// For a code without a payload.
    LRESULT NotifyParent(int code);

private:
    const wchar_t* m_windowClass = nullptr;
    SkinResource* m_skin = nullptr;
};

/// The style that the short form of Create gives a panel or a control.
inline constexpr DWORD ChildWindowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

}  // namespace Tarn::Mirel

/// Message-map entries that pass the seven client mouse messages and WM_CAPTURECHANGED to the widgets.
// clang-format off
#define ON_WM_WIDGET_MOUSE()                                                                                 \
    ON_WM_LBUTTONDOWN() ON_WM_LBUTTONUP() ON_WM_LBUTTONDBLCLK() ON_WM_MOUSEMOVE()                            \
    ON_WM_RBUTTONDOWN() ON_WM_RBUTTONUP() ON_WM_RBUTTONDBLCLK() ON_WM_CAPTURECHANGED()
// clang-format on
