#include <mirel/Dialogs.h>

#include "framework/windows/MapEntries.h"

namespace Tarn::Mirel {

BEGIN_MESSAGE_MAP(SkinnedDialog, CDialog)
    ON_WM_WIDGET_WINDOW()
END_MESSAGE_MAP()

SkinnedDialog::SkinnedDialog(UINT templateId, CWnd* parent) : FramedWindow(templateId, parent) {}

BOOL SkinnedDialog::OnInitDialog()
{
    const LifeWatch self(*this);
    CDialog::OnInitDialog();
    if (self)
        OnEngineCreate();
    return TRUE;
}

void SkinnedDialog::OnPaint()
{
    CPaintDC dc(this);
    OnWidgetDraw(WidgetLayerClient, dc, ClientRect(), FALSE);
}

BEGIN_MESSAGE_MAP(DialogPanel, SkinnedDialog)
    ON_WM_NCACTIVATE()
END_MESSAGE_MAP()

DialogPanel::DialogPanel(UINT templateId, CWnd* parent)
    : SkinnedDialog(templateId, parent), m_templateId(templateId)
{}

int DialogPanel::Create(CWnd* parent)
{
    return CDialog::Create(m_templateId, parent) != 0;
}

BOOL DialogPanel::OnNcActivate(BOOL active)
{
    const BOOL result = SetActivated(active);
    Default();
    return result;
}

BEGIN_MESSAGE_MAP(Popup, SkinnedDialog)
    ON_WM_SKINNED_FRAME()
END_MESSAGE_MAP()

Popup::Popup(UINT templateId, CWnd* parent) : SkinnedDialog(templateId, parent) {}

}  // namespace Tarn::Mirel
