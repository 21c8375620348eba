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

MultiPaneCtrl::Child::Child(const wchar_t* windowClass, MultiPaneCtrl* owner, std::uint64_t backgroundSlot)
    : SkinnedControl(windowClass), m_standIn(owner ? nullptr : std::make_unique<MultiPaneCtrl>()),
      m_owner(owner ? *owner : *m_standIn), m_backgroundSlot(backgroundSlot)
{}

MultiPaneCtrl::Child::~Child()
{
    // The widgets must go before their skins.
    RemoveAllWidgets();
}

std::map<std::uint64_t, MultiPaneCtrl::Pane>& MultiPaneCtrl::Child::Panes()
{
    return IsOwnersChild() ? m_owner.m_panes : m_noPanes;
}

const std::map<std::uint64_t, MultiPaneCtrl::Pane>& MultiPaneCtrl::Child::Panes() const
{
    return IsOwnersChild() ? m_owner.m_panes : m_noPanes;
}

MultiPaneCtrl::Pane* MultiPaneCtrl::Child::PaneOf(std::uint64_t id)
{
    return IsOwnersChild() ? m_owner.GetPane(id) : nullptr;
}

void MultiPaneCtrl::Child::OnAddWidget(Widget* widget)
{
    SkinnedControl::OnAddWidget(widget);
    RelinkWidgets();
}

void MultiPaneCtrl::Child::OnRemoveWidget(Widget* widget)
{
    SkinnedControl::OnRemoveWidget(widget);
    RelinkWidgets();
}

void MultiPaneCtrl::Child::OnRemoveAllWidgets()
{
    SkinnedControl::OnRemoveAllWidgets();
    RelinkWidgets();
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
