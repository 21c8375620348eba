#pragma once

#include <mirel/DropPanelBase.h>
#include <mirel/SkinResource.h>

#include <string>

namespace Tarn::Mirel {

using CustomDropSkinSlots = DropDownSkinSlots;

/// Asks for the panel, once, during Create. Record: CustomDropGetPanelNotify.
inline constexpr int CustomDropNotifyGetPanel = -98;
/// The panel has its window.
inline constexpr int CustomDropNotifyPanelCreated = -97;
/// After each click on the drop button, also one that found the panel open.
inline constexpr int CustomDropNotifyDropDown = -96;

/// Looks like a drop-down list, but drops a panel of the host's, which also supplies the text in the face.
/// The panel opens under the button, or above it where it would pass the bottom of the primary work area.
/// Only the mouse opens it, and the button has no size until SetDropDownButtonSize gives it one.
///
/// The drop button is the client widget with id 1. One that the host takes out with RemoveWidget(1, FALSE) is
/// the host's from then on, wherever it puts it, also back into the control: the control no longer places it,
/// and makes a new one only when its window is created again. It draws as before for as long as the control
/// lives, also after the control's skin changes. It must not outlive the control, whose private copies of the
/// skin it draws from.
class MIREL_API CustomDropCtrl : public SkinnedControl<> {
    DECLARE_MESSAGE_MAP()
    DECLARE_WIDGET_MAP()

public:
    /// Its notifications reach the message map of a class derived from the control.
    class MIREL_API DropPanel : public DropPanelBase {
    public:
        /// Asked each time the control paints. `text` arrives empty.
        virtual void GetDropText(std::wstring& text) = 0;
    };

    CustomDropCtrl();
    ~CustomDropCtrl() override;

    /// Hides the panel and redraws the face.
    void CloseDropDown();
    /// The insets of the text; the right one counts from the button. Paints at once.
    void SetTextOffset(const RECT& offset);
    /// The button is centred on the right edge. Paints at once.
    void SetDropDownButtonSize(const SIZE& size);

protected:
    /// Opens the panel, or places and activates it again while it is open.
    void OnDropDown();

    afx_msg int OnCreate(CREATESTRUCT* create);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnEnable(BOOL enable);

private:
    DropPanel* HostPanel() const;
    void RecalcLayout(int redraw);
    void Paint(CDC& dc, const CRect& client, const std::wstring& text);

    CRect m_textOffset{0, 0, 0, 0};
    CSize m_buttonSize{0, 0};
    SkinResourcePool m_innerSkins;
    std::unique_ptr<DropDown> m_dropDown;
};

struct CustomDropGetPanelNotify {
    NMHDR hdr;
    /// Store a new panel here, without a window; the control owns it from then on. Null leaves the control
    /// without a drop-down.
    CustomDropCtrl::DropPanel* panel;
};

}  // namespace Tarn::Mirel
