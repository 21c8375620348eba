#include "controls/multipane/Child.h"

namespace Tarn::Mirel {

BEGIN_MESSAGE_MAP(MultiPaneCtrl::Child, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_WIDGET_MOUSE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
END_MESSAGE_MAP()

MultiPaneCtrl::Child::Child(const wchar_t* windowClass, MultiPaneCtrl& owner, std::uint64_t backgroundSlot)
    : SkinnedControl(windowClass), m_owner(owner), m_backgroundSlot(backgroundSlot)
{}

MultiPaneCtrl::Child::~Child()
{
    // The widgets must go before their skins.
    RemoveAllWidgets();
}

void MultiPaneCtrl::Child::NotifyOwner(int code, std::uint64_t paneId)
{
    MultiPaneIdNotify record{{}, paneId};
    NotifyParent(code, record.hdr);
}

void MultiPaneCtrl::Child::Refresh(int now)
{
    Redraw(now != 0);
    if (now)
        UpdateWindow();
}

void MultiPaneCtrl::Child::OnPaint()
{
    CPaintDC dc(this);
    if (!OwnerSkin())
        return;
    const CRect client = ClientRect();
    ExcludeCovered(dc);
    PaintBuffered(dc, client, [&](CDC& buffer) {
        buffer.FillSolidRect(&client, White);
        DrawSlot(buffer, OwnerSkin(), m_backgroundSlot, client);
        DrawContent(buffer);
    });
}

void MultiPaneCtrl::Child::OnSize(UINT, int, int)
{
    if (SurvivesDefault())
        RecalcLayout(TRUE);
}

}  // namespace Tarn::Mirel
