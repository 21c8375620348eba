#include <mirel/SkinEngine.h>

#include "framework/engine/BackBuffer.h"
#include "framework/engine/Dispatch.h"
#include "framework/engine/Fonts.h"

namespace Tarn::Mirel {
namespace {

HWND HandleOf(const CWnd* window)
{
    return window ? window->GetSafeHwnd() : nullptr;
}

}  // namespace

RadioGroup::RadioGroup() = default;

RadioGroup::~RadioGroup() = default;

BEGIN_WIDGET_MAP(SkinEngine, MsgTarget)
END_WIDGET_MAP()

SkinEngine::SkinEngine() : m_backBuffer(std::make_unique<BackBuffer>()) {}

SkinEngine::~SkinEngine() = default;

void SkinEngine::OnEngineCreate() {}

void SkinEngine::OnEngineDestroy()
{
    m_widgetOfTimer.clear();
    RemoveAllRadioGroups();

    const LifeWatch self(*this);
    for (const auto removeAll : {&WidgetHandler::RemoveAllWidgets, &WidgetHandler::RemoveAllControls,
                                 &WidgetHandler::RemoveAllFrameWidgets}) {
        (this->*removeAll)();
        if (!self.Exists())
            return;
    }
    DropBackBuffer();
    if (IsMouseCapturedWidget())
        OnStopMouseCapture(m_capturedId);
}

void SkinEngine::OnEngineSize(int, int)
{
    DropBackBuffer();
}

FontResource* SkinEngine::GetFontResource()
{
    return m_font.get();
}

void SkinEngine::SetFontResource(FontResource* font)
{
    ReplaceWithoutDeleting(m_font, font);
}

CFont* SkinEngine::GetFont(std::uint64_t slot)
{
    return FontOrDefault(*this, slot);
}

CFont* SkinEngine::GetDefaultFont()
{
    return m_defaultFont ? m_defaultFont : ApplicationDefaultFont();
}

void SkinEngine::SetColorTone(COLORREF client1, COLORREF client2, COLORREF nonClient1, COLORREF nonClient2)
{
    SetColorTone(client1, client2);
    SetColorToneNonClient(nonClient1, nonClient2);
}

void SkinEngine::SetColorTone(COLORREF client1, COLORREF client2)
{
    m_clientTones = {client1, client2};
}

void SkinEngine::SetColorToneNonClient(COLORREF nonClient1, COLORREF nonClient2)
{
    m_frameTones = {nonClient1, nonClient2};
}

void SkinEngine::GetColorTone(COLORREF& client1, COLORREF& client2, COLORREF& nonClient1,
                              COLORREF& nonClient2) const
{
    GetColorTone(client1, client2);
    GetColorToneNonClient(nonClient1, nonClient2);
}

void SkinEngine::GetColorTone(COLORREF& client1, COLORREF& client2) const
{
    client1 = m_clientTones.first;
    client2 = m_clientTones.second;
}

void SkinEngine::GetColorToneNonClient(COLORREF& nonClient1, COLORREF& nonClient2) const
{
    nonClient1 = m_frameTones.first;
    nonClient2 = m_frameTones.second;
}

void SkinEngine::AddRadioGroup(RadioGroup* group)
{
    if (group)
        m_radioGroups.push_back(group);
}

RadioGroup* SkinEngine::GetRadioGroup(std::uint64_t index) const
{
    return index < m_radioGroups.size() ? m_radioGroups[index] : nullptr;
}

RadioGroup* SkinEngine::GetRadioGroupByWidgetId(std::uint64_t widgetId) const
{
    const auto found = std::ranges::find_if(
        m_radioGroups, [&](const RadioGroup* group) { return group->IsExistWidget(widgetId); });
    return found == m_radioGroups.end() ? nullptr : *found;
}

void SkinEngine::RemoveAllRadio(std::uint64_t index)
{
    const RadioGroup* group = GetRadioGroup(index);
    if (!group)
        return;
    m_radioGroups.erase(m_radioGroups.begin() + static_cast<std::ptrdiff_t>(index));
    // A group that was added twice goes with its last entry.
    if (std::ranges::find(m_radioGroups, group) == m_radioGroups.end())
        delete group;
}

void SkinEngine::RemoveAllRadioGroups()
{
    while (!m_radioGroups.empty())
        RemoveAllRadio(0);
}

void SkinEngine::OnAddWidget(Widget* widget)
{
    widget->SetSkinEngine(this);
    OnUpdateDraw(widget->GetWidgetId(), FALSE);
}

void SkinEngine::OnRemoveWidget(Widget* widget)
{
    widget->SetSkinEngine(nullptr);
}

void SkinEngine::OnWidgetLeaving(std::uint64_t id)
{
    // Nobody else would give this capture back, and the window would stay deaf to the mouse.
    if (IsMouseCapturedWidget() && id == m_capturedId)
        OnStopMouseCapture(id);
}

template <class Interface, class Action>
void SkinEngine::ForWidgetsWithId(std::uint64_t id, Action action)
{
    const LifeWatch self(*this);
    for (const WidgetLayer layer : {WidgetLayerClient, WidgetLayerFrame}) {
        if (auto* target = dynamic_cast<Interface*>(WidgetsOf(layer).Find(id)))
            action(*target, layer);
        if (!self)
            return;
    }
}

std::int64_t SkinEngine::OnWidgetNotify(std::uint64_t widgetId, std::uint64_t code, tagNotifyMsgHdr* header)
{
    if (!header)
        return 0;
    *header = {static_cast<std::uint32_t>(widgetId), static_cast<std::int32_t>(code)};
    std::int64_t result = 0;
    DispatchWidgetEvent(*this, GetMsgMap(), *header, result);
    return result;
}

void SkinEngine::OnWidgetCommand(std::uint64_t widgetId, std::uint64_t code)
{
    DispatchWidgetEvent(*this, GetMsgMap(), static_cast<std::uint32_t>(widgetId),
                        static_cast<std::int32_t>(code));
}

void SkinEngine::OnStartMouseCapture(std::uint64_t widgetId)
{
    m_capturedId = widgetId;
}

void SkinEngine::OnStopMouseCapture(std::uint64_t)
{
    m_capturedId = NoId;
}

CPoint SkinEngine::ClientToFrame(CPoint point)
{
    const HWND window = HandleOf(GetWnd());
    CRect bounds;
    if (!::GetWindowRect(window, &bounds))
        return point;
    ::ClientToScreen(window, &point);
    return {point.x - bounds.left, point.y - bounds.top};
}

int SkinEngine::RouteMouse(int layer, MouseEvent event, CPoint point)
{
    if (!IsMouseCapturedWidget())
        return FanOut(layer, event, point);
    // A window that holds the capture gets client points, wherever the pointer is.
    ForWidgetsWithId<WidgetMouseEvent>(m_capturedId, [&](WidgetMouseEvent& target, WidgetLayer targetLayer) {
        (target.*event)(targetLayer == WidgetLayerClient ? point : ClientToFrame(point));
    });
    return 1;
}

int SkinEngine::RoutePress(int layer, MouseEvent event, CPoint point)
{
    const LifeWatch self(*this);
    const HWND window = HandleOf(GetWnd());
    const HWND focus = ::GetFocus();
    if (window && focus != window && !::IsChild(window, focus))
        ::SetFocus(window);
    return self ? RouteMouse(layer, event, point) : 1;
}

int SkinEngine::OnWidgetMouseLeftDoubleClick(int layer, CPoint point)
{
    return RouteMouse(layer, &WidgetMouseEvent::OnMouseLeftDoubleClick, point);
}

int SkinEngine::OnWidgetMouseLeftDown(int layer, CPoint point)
{
    return RoutePress(layer, &WidgetMouseEvent::OnMouseLeftDown, point);
}

int SkinEngine::OnWidgetMouseLeftUp(int layer, CPoint point)
{
    return RouteMouse(layer, &WidgetMouseEvent::OnMouseLeftUp, point);
}

int SkinEngine::OnWidgetMouseMove(int layer, CPoint point)
{
    return RouteMouse(layer, &WidgetMouseEvent::OnMouseMove, point);
}

int SkinEngine::OnWidgetMouseRightDoubleClick(int layer, CPoint point)
{
    return RouteMouse(layer, &WidgetMouseEvent::OnMouseRightDoubleClick, point);
}

int SkinEngine::OnWidgetMouseRightDown(int layer, CPoint point)
{
    return RoutePress(layer, &WidgetMouseEvent::OnMouseRightDown, point);
}

int SkinEngine::OnWidgetMouseRightUp(int layer, CPoint point)
{
    return RouteMouse(layer, &WidgetMouseEvent::OnMouseRightUp, point);
}

void SkinEngine::OnWidgetMouseCaptureChanged()
{
    if (!IsMouseCapturedWidget()) {
        WidgetHandler::OnWidgetMouseCaptureChanged();
        return;
    }
    ForWidgetsWithId<WidgetMouseEvent>(
        m_capturedId, [](WidgetMouseEvent& target, WidgetLayer) { target.OnMouseCaptureChanged(); });
}

int SkinEngine::OnStartTimer(std::uint64_t widgetId, std::uint64_t timerId, std::uint64_t)
{
    m_widgetOfTimer[timerId] = widgetId;
    return 1;
}

void SkinEngine::OnStopTimer(std::uint64_t, std::uint64_t timerId)
{
    m_widgetOfTimer.erase(timerId);
}

void SkinEngine::OnWidgetTimer(std::uint64_t timerId)
{
    const auto started = m_widgetOfTimer.find(timerId);
    if (started == m_widgetOfTimer.end()) {
        WidgetHandler::OnWidgetTimer(timerId);
        return;
    }
    ForWidgetsWithId<WidgetTimerEvent>(
        started->second, [&](WidgetTimerEvent& target, WidgetLayer) { target.OnTimer(timerId); });
}

void SkinEngine::UpdateDraw(int now)
{
    OnUpdateDraw(NoId, now);
}

void SkinEngine::UpdateDrawRect(const RECT* rect, int now)
{
    OnUpdateDrawRect(NoId, rect, now);
}

void SkinEngine::OnUpdateDraw(std::uint64_t, int) {}

void SkinEngine::OnUpdateDrawRect(std::uint64_t, const RECT*, int) {}

void SkinEngine::OnWidgetDraw(int layer, CDC& dc, const CRect& rect, int direct)
{
    if (direct) {
        WidgetHandler::OnWidgetDraw(layer, dc, rect);
        return;
    }
    m_backBuffer->PaintThrough(dc, rect.Size(), [&](CDC& buffer) {
        buffer.FillSolidRect(&rect, (layer == WidgetLayerClient ? m_clientTones : m_frameTones).first);
        WidgetHandler::OnWidgetDraw(layer, buffer, rect);
    });
}

void SkinEngine::PaintBuffered(CDC& dc, const CRect& client, const std::function<void(CDC&)>& paintContent)
{
    const LifeWatch self(*this);
    m_backBuffer->PaintThrough(dc, client.Size(), [&](CDC& buffer) {
        {
            const SaveScope saved(buffer);
            paintContent(buffer);
        }
        if (self)
            WidgetHandler::OnWidgetDraw(WidgetLayerClient, buffer, client);
    });
}

void SkinEngine::DropBackBuffer()
{
    m_backBuffer->Drop();
}

}  // namespace Tarn::Mirel
