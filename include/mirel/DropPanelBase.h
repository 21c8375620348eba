#pragma once

#include <mirel/Panel.h>

namespace Tarn::Mirel {

class DropDown;

/// The skin of a control with a drop button. The button's images are copied when the window is first created.
/// A disabled control writes in grey, whatever the skin says.
struct DropDownSkinSlots {
    enum : std::uint64_t {
        Background,
        TextColor,

        Button,
        ButtonPressed,
        ButtonHover,
        ButtonDisabled,

        Glyph,
        GlyphPressed,
        GlyphHover,
        GlyphDisabled
    };
};

/// What DatePicker::DropPanel and CustomDropCtrl::DropPanel share. The control creates the panel's window, as
/// an empty pop-up; the panel fills it and gives it its size, in OnEngineCreate for example.
///
/// An open panel closes when the application is activated or deactivated, and when the window that was the
/// application's main window at the control's creation moves, gets a system key or a command, or is
/// clicked, also in a child window.
class MIREL_API DropPanelBase : public Panel {
    DECLARE_MESSAGE_MAP()

public:
    /// Closes the drop-down. The control's parent may end the control meanwhile, and this panel with it.
    void CloseDrop();

protected:
    DropPanelBase() = default;

    /// Sends WM_NOTIFY to the control and returns its answer. 0 for null, and until the panel's window has
    /// been created.
    std::int64_t SendOwnerNotify(NMHDR* header);
    /// The control's window, or null.
    HWND OwnerWindow() const;

    afx_msg void OnActivateApp(BOOL active, DWORD threadId);
    /// Closes the drop-down and keeps the window, so that it can open again.
    afx_msg void OnClose();

private:
    friend class DropDown;

    void SetDropPanel(DropDown* owner) { m_owner = owner; }

    DropDown* m_owner = nullptr;
};

}  // namespace Tarn::Mirel
