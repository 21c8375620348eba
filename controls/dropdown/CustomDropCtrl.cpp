/*
 * Paints a field with the text of a panel that the host supplies, and opens that panel from a drop
 * button. The parent is asked for the panel while the control is created; from then on DropDown
 * owns it and calls CloseDropDown when it should go. The text is not stored here but asked of the
 * panel at each paint. Notifications and panel calls run host code that may end the control, so
 * handlers check a LifeWatch before they touch members again.
 */
#include <mirel/CustomDropCtrl.h>

#include "controls/BoundedLength.h"
#include "controls/dropdown/DropDown.h"
#include "controls/maskedit/FieldFace.h"
#include "framework/resources/SkinDrawing.h"

#include <mirel/FontResource.h>

namespace Tarn::Mirel {

BEGIN_MESSAGE_MAP(CustomDropCtrl, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_WIDGET_MOUSE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_ENABLE()
END_MESSAGE_MAP()

BEGIN_WIDGET_MAP(CustomDropCtrl, SkinEngine)
    ON_WIDGET_COMMAND(WidgetCmdClick, EdgeWidgetId, OnDropDown)
END_WIDGET_MAP()

CustomDropCtrl::CustomDropCtrl()
    : SkinnedControl(L"Mirel - CustomDropCtrl"),
      m_dropDown(std::make_unique<DropDown>(*this, [this] { CloseDropDown(); }))
{}

CustomDropCtrl::~CustomDropCtrl()
{
    // Taking an open panel away can make this window paint, which needs the object whole.
    m_dropDown->DiscardPanel();
}

CustomDropCtrl::DropPanel* CustomDropCtrl::HostPanel() const
{
    return static_cast<DropPanel*>(m_dropDown->GetPanel());
}

void CustomDropCtrl::CloseDropDown()
{
    // Comes before Hide, which runs host code that may end this control.
    Redraw();
    m_dropDown->Hide();
}

void CustomDropCtrl::SetTextOffset(const RECT& offset)
{
    const CRect bounded = BoundedRect(offset);
    if (bounded == m_textOffset)
        return;
    m_textOffset = bounded;
    RedrawWindow();
}

void CustomDropCtrl::SetDropDownButtonSize(const SIZE& size)
{
    const CSize bounded = BoundedSize(size);
    if (bounded == m_buttonSize)
        return;
    m_buttonSize = bounded;
    RecalcLayout(TRUE);
}

void CustomDropCtrl::RecalcLayout(int redraw)
{
    const CRect client = ClientRect();
    // Against the right edge and centred in height: a button 20 high in a client area 30 high
    // starts at 5.
    const CPoint topLeft(client.right - m_buttonSize.cx, (client.Height() - m_buttonSize.cy) / 2);
    if (Widget* button = m_dropDown->MadeButton())
        button->SetWidgetRect(CRect(topLeft, m_buttonSize));
    if (redraw)
        RedrawWindow();
}

void CustomDropCtrl::OnDropDown()
{
    const std::optional<CRect> button = m_dropDown->ButtonRect();
    if (!button || !HostPanel())
        return;

    CRect window;
    CRect panel;
    CRect workArea;
    GetWindowRect(&window);
    HostPanel()->GetWindowRect(&panel);
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, static_cast<RECT*>(&workArea), 0);
    // With the button ending at 1000, a panel 200 high and a work area down to 1040, the panel
    // would reach 1200, so it opens upwards with its lower edge on the button's top.
    const bool fitsBelow = button->bottom + panel.Height() <= workArea.bottom;

    const LifeWatch self(*this);
    m_dropDown->Show({window.left, fitsBelow ? button->bottom : button->top - panel.Height()});
    if (self)
        NotifyParent(CustomDropNotifyDropDown);
}

int CustomDropCtrl::OnCreate(CREATESTRUCT* create)
{
    const LifeWatch self(*this);
    if (SkinnedControl::OnCreate(create) != 0)
        return -1;
    m_dropDown->SetUp(m_innerSkins, GetSkinResource());
    const bool hasPanel = m_dropDown->AcquirePanel([this] {
        CustomDropGetPanelNotify record{};
        NotifyParent(CustomDropNotifyGetPanel, record.hdr);
        return record.panel;
    });
    if (hasPanel)
        NotifyParent(CustomDropNotifyPanelCreated);
    // A host that gives no panel does not stop the creation. Only the loss of the control does, as
    // -1 makes Windows give up the window.
    return self ? 0 : -1;
}

void CustomDropCtrl::OnDestroy()
{
    const LifeWatch self(*this);
    SkinnedControl::OnDestroy();
    if (self.Exists())
        m_dropDown->DiscardPanel();
}

void CustomDropCtrl::OnSize(UINT, int, int)
{
    if (SurvivesDefault())
        RecalcLayout(FALSE);
}

void CustomDropCtrl::OnEnable(BOOL enable)
{
    ThenDefault([&] { EnableWidgets(*this, enable); });
}

BOOL CustomDropCtrl::OnEraseBkgnd(CDC*)
{
    // Claims the background as erased. OnPaint covers the whole client area from a buffer, so
    // erasing first would only flicker.
    return TRUE;
}

void CustomDropCtrl::OnPaint()
{
    const LifeWatch self(*this);
    // Made before the skin is checked, because it validates the update region; without that
    // Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    if (!GetSkinResource())
        return;
    std::wstring text;
    if (DropPanel* panel = HostPanel())
        panel->GetDropText(text);
    if (!self)
        return;
    const CRect client = ClientRect();
    PaintBuffered(dc, client, [&](CDC& buffer) { Paint(buffer, client, text); });
}

void CustomDropCtrl::Paint(CDC& dc, const CRect& client, const std::wstring& text)
{
    DrawFieldFace(dc, GetSkinResource(), client);
    CRect textRect = client;
    textRect.DeflateRect(&m_textOffset);
    // The button's width comes off as well: a client 200 wide, offsets of 4 on the left and 2 on
    // the right and a button of 20 leave the text 4 to 178.
    textRect.right -= m_buttonSize.cx;
    DrawLabel(dc, GetFont(TextFontSlot), FieldTextColor(GetSkinResource(), IsWindowEnabled()), text, textRect,
              DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

}  // namespace Tarn::Mirel
