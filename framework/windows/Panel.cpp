#include <mirel/Panel.h>

#include "framework/engine/OwnedWindows.h"
#include "framework/windows/MapEntries.h"
#include "framework/windows/WindowTools.h"

namespace Tarn::Mirel {
namespace {

constexpr wchar_t WindowClass[] = L"Mirel - Panel";

}  // namespace

PanelHandler::PanelHandler() = default;

PanelHandler::~PanelHandler() = default;

int PanelHandler::AddPanel(Panel* panel)
{
    return panel && m_panels.Add(panel->GetPanelId(), panel);
}

void PanelHandler::RemovePanel(std::uint64_t id)
{
    DestroyAndDelete(m_panels.Take(id));
}

void PanelHandler::RemoveAllPanels()
{
    DestroyAndDeleteAll(m_panels);
}

BEGIN_MESSAGE_MAP(Panel, CWnd)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_WIDGET_WINDOW()
END_MESSAGE_MAP()

Panel::Panel()
{
    RegisterSkinnedClass(WindowClass);
}

Panel::~Panel()
{
    if (m_hWnd)
        RemoveAllPanels();
}

int Panel::Create(DWORD style, UINT id, CWnd* parent, const RECT& rect)
{
    return CreateEx(0, WindowClass, L"", style, rect, parent, id) != 0;
}

int Panel::Create(UINT id, CWnd* parent, const RECT& rect)
{
    return Create(ChildWindowStyle, id, parent, rect);
}

std::uint64_t Panel::GetPanelId()
{
    return ControlIdOf(*this);
}

void Panel::OnEngineDestroy()
{
    const LifeWatch self(*this);
    RemoveAllPanels();
    if (self.Exists())
        SkinEngine::OnEngineDestroy();
}

void Panel::OnPaint()
{
    CPaintDC dc(this);
    ExcludeChildren(dc, m_hWnd);
    OnWidgetDraw(WidgetLayerClient, dc, ClientRect(), FALSE);
}

void Panel::OnInitMenuPopup(CMenu* menu, UINT, BOOL)
{
    UpdateMenuItems(*this, LifeWatch(*this), menu);
}

}  // namespace Tarn::Mirel
