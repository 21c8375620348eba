#include <mirel/WidgetHandler.h>

#include "framework/engine/OwnedWindows.h"

#include <utility>

namespace Tarn::Mirel {
namespace {

CRect RectOf(const Widget& widget)
{
    CRect rect;
    widget.GetWidgetRect(&rect);
    return rect;
}

/// Unlike IntersectRect, this is also true for a rectangle without width or height that lies inside the
/// other.
bool Overlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool IsHit(const Widget* widget, POINT point, int visibleOnly)
{
    return widget && (!visibleOnly || widget->IsStyle(WidgetStyleVisible)) && RectOf(*widget).PtInRect(point);
}

std::uint64_t HitTest(const IdList<Widget>& widgets, POINT point, int visibleOnly)
{
    for (std::uint64_t index = 0; index < widgets.Count(); ++index) {
        if (IsHit(widgets.At(index), point, visibleOnly))
            return widgets.At(index)->GetWidgetId();
    }
    return NoId;
}

std::uint64_t HitTest(const IdList<Widget>& widgets, const std::list<std::uint64_t>& ids, POINT point,
                      int visibleOnly)
{
    const auto hit = std::ranges::find_if(
        ids, [&](std::uint64_t id) { return IsHit(widgets.Find(id), point, visibleOnly); });
    return hit == ids.end() ? NoId : *hit;
}

template <class Interface>
Interface* IfVisible(Widget& widget)
{
    return widget.IsShowWidget() ? dynamic_cast<Interface*>(&widget) : nullptr;
}

}  // namespace

WidgetHandler::WidgetHandler() = default;

WidgetHandler::~WidgetHandler() = default;

int WidgetHandler::Add(IdList<Widget>& widgets, Widget* widget)
{
    if (!widget || !widgets.Add(widget->GetWidgetId(), widget))
        return 0;
    widget->m_beingDiscarded = false;
    OnAddWidget(widget);
    return 1;
}

Widget* WidgetHandler::Remove(IdList<Widget>& widgets, std::uint64_t id, int destroy)
{
    if (!widgets.Find(id))
        return nullptr;
    const LifeWatch self(*this);
    OnWidgetLeaving(id);
    std::unique_ptr<Widget> widget(self.Exists() ? widgets.Take(id) : nullptr);
    if (!widget)
        return nullptr;

    OnRemoveWidget(widget.get());
    if (!destroy)
        return widget.release();
    if (!widget->m_beingDiscarded)
        widget->Destroy();
    return nullptr;
}

void WidgetHandler::RemoveAll(IdList<Widget>& widgets)
{
    // A widget stays in the list while it is destroyed, because it may ask the host, who looks it up by its
    // id. The host may change the list in turn, so each step starts afresh.
    const LifeWatch self(*this);
    while (self.Exists() && widgets.Count() > 0) {
        const std::uint64_t id = widgets.LowestId();
        Widget* widget = widgets.Find(id);
        if (std::exchange(widget->m_beingDiscarded, true)) {
            delete widgets.Take(id);
            continue;
        }
        const LifeWatch held(*widget);
        OnWidgetLeaving(id);
        if (held)
            widget->Destroy();
    }
    if (self.Exists())
        OnRemoveAllWidgets();
}

int WidgetHandler::AddWidget(Widget* widget)
{
    return Add(m_widgets, widget);
}

std::uint64_t WidgetHandler::HitTestWidget(const POINT& point, int visibleOnly) const
{
    return HitTest(m_widgets, point, visibleOnly);
}

std::uint64_t WidgetHandler::HitTestWidget(const std::list<std::uint64_t>& ids, const POINT& point,
                                           int visibleOnly) const
{
    return HitTest(m_widgets, ids, point, visibleOnly);
}

Widget* WidgetHandler::RemoveWidget(std::uint64_t id, int destroy)
{
    return Remove(m_widgets, id, destroy);
}

void WidgetHandler::RemoveAllWidgets()
{
    RemoveAll(m_widgets);
}

int WidgetHandler::AddFrameWidget(Widget* widget)
{
    return Add(m_frameWidgets, widget);
}

std::uint64_t WidgetHandler::HitTestFrameWidget(const POINT& point, int visibleOnly) const
{
    return HitTest(m_frameWidgets, point, visibleOnly);
}

std::uint64_t WidgetHandler::HitTestFrameWidget(const std::list<std::uint64_t>& ids, const POINT& point,
                                                int visibleOnly) const
{
    return HitTest(m_frameWidgets, ids, point, visibleOnly);
}

Widget* WidgetHandler::RemoveFrameWidget(std::uint64_t id, int destroy)
{
    return Remove(m_frameWidgets, id, destroy);
}

void WidgetHandler::RemoveAllFrameWidgets()
{
    RemoveAll(m_frameWidgets);
}

int WidgetHandler::AddControl(CWnd* control)
{
    return control && m_controls.Add(ControlIdOf(*control), control);
}

CWnd* WidgetHandler::RemoveControl(std::uint64_t id, int destroy)
{
    CWnd* control = m_controls.Take(id);
    if (!destroy)
        return control;
    DestroyAndDelete(control);
    return nullptr;
}

void WidgetHandler::RemoveAllControls()
{
    DestroyAndDeleteAll(m_controls);
}

void WidgetHandler::OnAddWidget(Widget*) {}

void WidgetHandler::OnRemoveWidget(Widget*) {}

void WidgetHandler::OnRemoveAllWidgets() {}

void WidgetHandler::OnWidgetLeaving(std::uint64_t) {}

int WidgetHandler::FanOut(int layer, MouseEvent event, CPoint point)
{
    WidgetsOf(layer).ForEach([&](Widget& widget) {
        if (auto* target = IfVisible<WidgetMouseEvent>(widget))
            (target->*event)(point);
    });
    return 1;
}

int WidgetHandler::OnWidgetMouseLeftDoubleClick(int layer, CPoint point)
{
    return FanOut(layer, &WidgetMouseEvent::OnMouseLeftDoubleClick, point);
}

int WidgetHandler::OnWidgetMouseLeftDown(int layer, CPoint point)
{
    return FanOut(layer, &WidgetMouseEvent::OnMouseLeftDown, point);
}

int WidgetHandler::OnWidgetMouseLeftUp(int layer, CPoint point)
{
    return FanOut(layer, &WidgetMouseEvent::OnMouseLeftUp, point);
}

int WidgetHandler::OnWidgetMouseMove(int layer, CPoint point)
{
    return FanOut(layer, &WidgetMouseEvent::OnMouseMove, point);
}

int WidgetHandler::OnWidgetMouseRightDoubleClick(int layer, CPoint point)
{
    return FanOut(layer, &WidgetMouseEvent::OnMouseRightDoubleClick, point);
}

int WidgetHandler::OnWidgetMouseRightDown(int layer, CPoint point)
{
    return FanOut(layer, &WidgetMouseEvent::OnMouseRightDown, point);
}

int WidgetHandler::OnWidgetMouseRightUp(int layer, CPoint point)
{
    return FanOut(layer, &WidgetMouseEvent::OnMouseRightUp, point);
}

void WidgetHandler::OnWidgetMouseCaptureChanged()
{
    m_widgets.ForEach([](Widget& widget) {
        if (auto* target = IfVisible<WidgetMouseEvent>(widget))
            target->OnMouseCaptureChanged();
    });
}

void WidgetHandler::OnWidgetDraw(int layer, CDC& dc, const CRect& rect)
{
    WidgetsOf(layer).ForEach([&](Widget& widget) {
        if (!Overlap(RectOf(widget), rect))
            return;
        if (auto* target = IfVisible<WidgetDrawEvent>(widget))
            target->OnDraw(dc, rect);
    });
}

void WidgetHandler::OnWidgetTimer(std::uint64_t timerId)
{
    const auto tick = [&](Widget& widget) {
        if (auto* target = dynamic_cast<WidgetTimerEvent*>(&widget))
            target->OnTimer(timerId);
    };
    const LifeWatch self(*this);
    m_frameWidgets.ForEach(tick);
    if (self)
        m_widgets.ForEach(tick);
}

}  // namespace Tarn::Mirel
