#include <mirel/Frame.h>

#include "framework/windows/WindowTools.h"

#include <mirel/WndHelper.h>

namespace Tarn::Mirel {
namespace {

/// While one of these is held, the system paints it in the standard look.
bool IsSystemButton(UINT hitTest)
{
    return hitTest == HTMINBUTTON || hitTest == HTMAXBUTTON || hitTest == HTCLOSE || hitTest == HTHELP;
}

}  // namespace

FrameSkinEngine::FrameSkinEngine() = default;

FrameSkinEngine::~FrameSkinEngine() = default;

int FrameSkinEngine::IsActivated()
{
    return 0;
}

void FrameSkinEngine::OnEngineDestroy()
{
    const LifeWatch self(*this);
    RemoveAllFrameWidgets();
    if (self.Exists())
        SkinEngine::OnEngineDestroy();
}

template <class Window>
FramedWindow<Window>::~FramedWindow()
{
    if (this->m_hWnd)
        this->RemoveAllPanels();
}

template <class Window>
int FramedWindow<Window>::IsActivated()
{
    return m_activated;
}

template <class Window>
void FramedWindow<Window>::OnEngineDestroy()
{
    const LifeWatch self(*this);
    FrameSkinEngine::OnEngineDestroy();
    if (self.Exists())
        this->RemoveAllPanels();
}

template <class Window>
void FramedWindow<Window>::OnUpdateDraw(std::uint64_t, int now)
{
    const HWND window = this->m_hWnd;
    if (!window)
        return;
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
    if (now)
        ::UpdateWindow(window);
}

template <class Window>
void FramedWindow<Window>::OnUpdateDrawRect(std::uint64_t widgetId, const RECT*, int now)
{
    FramedWindow::OnUpdateDraw(widgetId, now);
}

template <class Window>
void FramedWindow<Window>::OnInitMenuPopup(CMenu* menu, UINT, BOOL)
{
    UpdateMenuItems(*this, LifeWatch(*this), menu);
}

template <class Window>
void FramedWindow<Window>::OnNcPaint()
{
    CRect window;
    this->GetWindowRect(&window);
    CRect client = this->ClientRect();
    this->ClientToScreen(&client);
    client.OffsetRect(-window.left, -window.top);
    window.OffsetRect(-window.left, -window.top);

    CWindowDC dc(this);
    dc.ExcludeClipRect(&client);
    this->OnWidgetDraw(WidgetLayerFrame, dc, window, FALSE);
}

template <class Window>
BOOL FramedWindow<Window>::SetActivated(BOOL active)
{
    constexpr LPARAM DoNotPaint = -1;
    m_activated = active;
    return static_cast<BOOL>(::DefWindowProcW(this->m_hWnd, WM_NCACTIVATE, active, DoNotPaint));
}

template <class Window>
BOOL FramedWindow<Window>::OnNcActivate(BOOL active)
{
    const BOOL result = SetActivated(active);
    OnNcPaint();
    return result;
}

template <class Window>
LRESULT FramedWindow<Window>::OnCaptionChanged(WPARAM, LPARAM)
{
    const LifeWatch self(*this);
    const LRESULT result = this->Default();
    if (self && this->IsWindowVisible())
        OnNcPaint();
    return result;
}

template <class Window>
CPoint FramedWindow<Window>::ScreenToFrame(CPoint point)
{
    WndHelper::ScreenToNonClient(this->m_hWnd, &point);
    return point;
}

template <class Window>
void FramedWindow<Window>::OnNcLButtonDblClk(UINT, CPoint point)
{
    this->ThenDefault([&] { this->OnWidgetMouseLeftDoubleClick(WidgetLayerFrame, ScreenToFrame(point)); });
}

template <class Window>
void FramedWindow<Window>::OnNcLButtonDown(UINT hitTest, CPoint point)
{
    const LifeWatch self(*this);
    this->ThenDefault([&] { this->OnWidgetMouseLeftDown(WidgetLayerFrame, ScreenToFrame(point)); });
    if (self && IsSystemButton(hitTest))
        OnNcPaint();
}

template <class Window>
void FramedWindow<Window>::OnNcLButtonUp(UINT, CPoint point)
{
    this->ThenDefault([&] { this->OnWidgetMouseLeftUp(WidgetLayerFrame, ScreenToFrame(point)); });
}

template <class Window>
void FramedWindow<Window>::OnNcMouseMove(UINT, CPoint point)
{
    this->ThenDefault([&] { this->OnWidgetMouseMove(WidgetLayerFrame, ScreenToFrame(point)); });
}

template <class Window>
void FramedWindow<Window>::OnNcRButtonDblClk(UINT, CPoint point)
{
    this->ThenDefault([&] { this->OnWidgetMouseRightDoubleClick(WidgetLayerFrame, ScreenToFrame(point)); });
}

template <class Window>
void FramedWindow<Window>::OnNcRButtonDown(UINT, CPoint point)
{
    this->ThenDefault([&] { this->OnWidgetMouseRightDown(WidgetLayerFrame, ScreenToFrame(point)); });
}

template <class Window>
void FramedWindow<Window>::OnNcRButtonUp(UINT, CPoint point)
{
    this->ThenDefault([&] { this->OnWidgetMouseRightUp(WidgetLayerFrame, ScreenToFrame(point)); });
}

template class FramedWindow<CWnd>;
template class FramedWindow<CDialog>;

}  // namespace Tarn::Mirel
