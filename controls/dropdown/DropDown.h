#pragma once

#include "controls/maskedit/FieldFace.h"

#include <mirel/DropPanelBase.h>
#include <mirel/SkinResource.h>
#include <mirel/SubclassWnd.h>

#include <functional>
#include <optional>

namespace Tarn::Mirel {

class ButtonWidget;

/// Sits on the main window while a panel is open, and has it closed when the user turns to something else.
class DropPanelHook : public CSubclassWnd {
public:
    explicit DropPanelHook(DropDown& owner) : m_owner(owner) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool Closes(UINT message, WPARAM wParam, LPARAM lParam) const;

    DropDown& m_owner;
};

/// Sits on the control while a press on its drop button, begun with the panel open, waits for its click.
/// The press ends where it is let go, or where the control loses the capture.
class ButtonPressWatch : public CSubclassWnd {
public:
    explicit ButtonPressWatch(DropDown& owner) : m_owner(owner) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    DropDown& m_owner;
    bool m_releasing = false;
};

/// The drop button, the host's panel and the main-window hook of one control. Whatever creates, shows, hides
/// or destroys the panel runs the host's code, which may end the control and this object with it.
class DropDown {
public:
    /// `close` is the control's way of closing; it calls Hide.
    DropDown(SkinnedControl<>& control, std::function<void()> close);
    ~DropDown();
    DropDown(const DropDown&) = delete;
    DropDown& operator=(const DropDown&) = delete;

    /// For the control's WM_CREATE: adds the drop button, and settles which window to watch.
    void SetUp(SkinResourcePool& innerSkins, SkinResource* skin);
    /// The drop button that SetUp made, while it is where it put it; null once the host has taken it out.
    Widget* MadeButton() const { return m_madeButton.Get(); }
    /// In screen coordinates; nothing when the control has lost its button.
    std::optional<CRect> ButtonRect() const;
    HWND ControlWindow() const { return m_control.m_hWnd; }

    /// Takes over the panel that `ask` gets from the control's parent, and creates its window. True when the
    /// control is still there and has the panel.
    bool AcquirePanel(const std::function<DropPanelBase*()>& ask);
    /// Null also when the panel has lost its window, and with it its contents.
    DropPanelBase* GetPanel() const { return m_panel && m_panel->m_hWnd ? m_panel.get() : nullptr; }
    void DiscardPanel();

    /// Shows and activates the panel at a point of the screen.
    void Show(CPoint topLeft);
    /// Tells whether the panel was showing.
    bool Hide();
    void RequestClose() const { m_close(); }

    /// For an activation of the main window: true when it comes with a press on the drop button, whose click
    /// the control answers by showing the panel again. A press there that ends without a click, or loses the
    /// capture, closes it.
    bool AwaitsButtonClick();
    void EndButtonPress();

private:
    /// The control's widget that a click opens the panel under: the button that SetUp made or another that
    /// the host put in its place.
    const ButtonWidget* Button() const;
    /// Whether a point of the screen lies on a drop button that can be clicked, in the control's window.
    bool IsOnButton(CPoint screenPoint) const;

    struct PanelDeleter {
        void operator()(DropPanelBase* panel) const;
    };
    using OwnedPanel = std::unique_ptr<DropPanelBase, PanelDeleter>;

    SkinnedControl<>& m_control;
    std::function<void()> m_close;
    InnerWidget m_madeButton;
    HWND m_mainWindow = nullptr;
    DropPanelHook m_hook{*this};
    ButtonPressWatch m_pressWatch{*this};
    bool m_shownAgain = false;
    OwnedPanel m_panel;
};

}  // namespace Tarn::Mirel
