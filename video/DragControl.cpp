#include <mirel/DragControl.h>

#include "framework/resources/SkinDrawing.h"
#include "framework/windows/WindowTools.h"

#include <utility>

namespace Tarn::Mirel {

BEGIN_MESSAGE_MAP(DragControl, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_WIDGET_MOUSE()
END_MESSAGE_MAP()

DragControl::DragControl(const wchar_t* windowClass, LeftPressFocus focus)
    : SkinnedControl(windowClass), m_leftPressFocus(focus)
{}

bool DragControl::TakeFocus()
{
    const LifeWatch self(*this);
    if (m_hWnd)
        ::SetFocus(m_hWnd);
    return static_cast<bool>(self);
}

void DragControl::HoldMouse()
{
    m_holdsMouse = true;
    Redraw();
    // Capturing a second time would be reported as a loss of the capture.
    if (m_hWnd && ::GetCapture() != m_hWnd)
        ::SetCapture(m_hWnd);
}

bool DragControl::ReleaseMouse()
{
    if (!m_holdsMouse)
        return true;
    LetGo();
    const LifeWatch self(*this);
    ReleaseCaptureOf(m_hWnd);
    return static_cast<bool>(self);
}

void DragControl::LetGo()
{
    if (!std::exchange(m_holdsMouse, false))
        return;
    ForgetDrag();
    Redraw();
}

void DragControl::OnDestroy()
{
    LetGo();
    SkinnedControl::OnDestroy();
}

void DragControl::OnSize(UINT, int, int)
{
    if (SurvivesDefault())
        LayOutCells();
}

void DragControl::OnPaint()
{
    CPaintDC dc(this);
    if (!GetSkinResource())
        return;
    const CRect client = ClientRect();
    PaintBuffered(dc, client, [&](CDC& buffer) {
        buffer.FillSolidRect(client, White);
        PaintCells(buffer, client);
    });
}

void DragControl::OnLButtonDown(UINT, CPoint point)
{
    if (m_leftPressFocus == LeftPressFocus::Always && !TakeFocus())
        return;
    if (WidgetsPass(&DragControl::OnWidgetMouseLeftDown, point))
        DefaultUnless([&] { return OnMousePress(LeftButton, point); });
}

void DragControl::OnRButtonDown(UINT, CPoint point)
{
    if (WidgetsPass(&DragControl::OnWidgetMouseRightDown, point))
        DefaultUnless([&] { return OnMousePress(RightButton, point); });
}

void DragControl::OnLButtonUp(UINT, CPoint point)
{
    if (WidgetsPassUnlessHeld(&DragControl::OnWidgetMouseLeftUp, point))
        DefaultUnless([&] { return OnMouseRelease(LeftButton, point); });
}

void DragControl::OnRButtonUp(UINT, CPoint point)
{
    if (WidgetsPassUnlessHeld(&DragControl::OnWidgetMouseRightUp, point))
        DefaultUnless([&] { return OnMouseRelease(RightButton, point); });
}

void DragControl::OnMouseMove(UINT flags, CPoint point)
{
    if (WidgetsPassUnlessHeld(&DragControl::OnWidgetMouseMove, point))
        ThenDefault([&] { FollowPointer(flags, point); });
}

void DragControl::OnCaptureChanged(CWnd* newOwner)
{
    LetGo();
    SkinnedControl::OnCaptureChanged(newOwner);
}

// Offers an event to the widgets, and tells whether the cells may have it too.
bool DragControl::WidgetsPass(WidgetMouseHandler handler, CPoint point)
{
    const LifeWatch self(*this);
    (this->*handler)(WidgetLayerClient, point);
    return self && !IsMouseCapturedWidget();
}

bool DragControl::WidgetsPassUnlessHeld(WidgetMouseHandler handler, CPoint point)
{
    return (m_holdsMouse && !IsMouseCapturedWidget()) || WidgetsPass(handler, point);
}

void DragControl::DefaultUnless(const std::function<int()>& handled)
{
    const LifeWatch self(*this);
    if (!handled() && self)
        Default();
}

}  // namespace Tarn::Mirel
