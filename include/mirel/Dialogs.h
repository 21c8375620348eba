#pragma once

#include <mirel/Frame.h>

namespace Tarn::Mirel {

/// What DialogPanel and Popup share: a dialog from a template whose client area is painted by widgets.
class MIREL_API SkinnedDialog : public FramedWindow<CDialog> {
    DECLARE_MESSAGE_MAP()

protected:
    SkinnedDialog(UINT templateId, CWnd* parent);

    /// Calls OnEngineCreate.
    BOOL OnInitDialog() override;

    afx_msg void OnPaint();
};

/// A modeless dialog with a skinned client area and the standard frame. The object stays its creator's.
class MIREL_API DialogPanel : public SkinnedDialog {
    DECLARE_MESSAGE_MAP()

public:
    DialogPanel(UINT templateId, CWnd* parent);

    virtual int Create(CWnd* parent);

protected:
    afx_msg BOOL OnNcActivate(BOOL active);

private:
    UINT m_templateId;
};

/// A dialog whose frame is skinned like a Frame's. Run it with DoModal or CDialog::Create. The object stays
/// its creator's.
class MIREL_API Popup : public SkinnedDialog {
    DECLARE_MESSAGE_MAP()

public:
    Popup(UINT templateId, CWnd* parent);
};

}  // namespace Tarn::Mirel
