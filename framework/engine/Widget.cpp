#include <mirel/Widget.h>

#include "framework/engine/Fonts.h"

#include <mirel/SkinEngine.h>
#include <tarn/bases/Cs.h>

namespace Tarn::Mirel {
namespace {

const Cs widgetIdLock;
std::uint64_t lastWidgetId = 4096;

std::uint32_t WithBit(std::uint32_t style, std::uint32_t bit, bool set)
{
    return set ? style | bit : style & ~bit;
}

}  // namespace

std::uint64_t GenerateWidgetId()
{
    const CsLocker locker(widgetIdLock);
    return ++lastWidgetId;
}

BEGIN_WIDGET_MAP(Widget, MsgTarget)
END_WIDGET_MAP()

Widget::Widget(std::uint64_t type) : m_type(type) {}

Widget::~Widget() = default;

int Widget::Create(std::uint32_t style, std::uint64_t id, const RECT& rect, SkinResource* skin,
                   FontResource* font)
{
    m_id = id;
    m_rect = rect;
    ReplaceWithoutDeleting(m_font, font);
    m_skin = skin;
    m_style = style;
    return OnCreate() != 0;
}

int Widget::Create(std::uint64_t id, const RECT& rect, SkinResource* skin, FontResource* font)
{
    return Create(WidgetStyleVisible, id, rect, skin, font);
}

void Widget::Destroy()
{
    EndWatches();
    const LifeWatch self(*this);
    OnDestroy();
    if (!self.Exists())
        return;
    m_id = 0;
    m_rect.SetRectEmpty();
}

int Widget::OnCreate()
{
    return 1;
}

void Widget::OnDestroy() {}

void Widget::GetWidgetRect(RECT* rect) const
{
    if (rect)
        *rect = m_rect;
}

void Widget::SetWidgetRect(const RECT& rect)
{
    if (m_rect == rect)
        return;
    m_rect = rect;
    if (auto* sized = dynamic_cast<WidgetSizeEvent*>(this))
        sized->OnSize(m_rect);
}

std::uint32_t Widget::GetStyle() const
{
    return m_style;
}

int Widget::IsStyle(std::uint32_t bits) const
{
    return (GetStyle() & bits) == bits;
}

void Widget::SetStyle(std::uint32_t style, int redraw)
{
    m_style = style;
    if (redraw)
        UpdateDraw(FALSE);
}

int Widget::IsShowWidget() const
{
    return static_cast<int>(GetStyle() & WidgetStyleVisible);
}

int Widget::IsEnableWidget() const
{
    return (GetStyle() & WidgetStyleDisabled) == 0;
}

void Widget::ShowWidget(int show)
{
    m_style = WithBit(m_style, WidgetStyleVisible, show);
    UpdateDraw(FALSE);
}

void Widget::EnableWidget(int enable)
{
    m_style = WithBit(m_style, WidgetStyleDisabled, !enable);
    UpdateDraw(FALSE);
}

std::uint64_t Widget::GetWidgetId() const
{
    return m_id;
}

std::uint64_t Widget::GetWidgetType() const
{
    return m_type;
}

SkinResource* Widget::GetSkinResource()
{
    return m_skin;
}

FontResource* Widget::GetFontResource()
{
    return m_font.get();
}

void Widget::SetSkinResource(SkinResource* skin)
{
    m_skin = skin;
}

void Widget::SetFontResource(FontResource* font)
{
    ReplaceWithoutDeleting(m_font, font);
}

CFont* Widget::GetFont(std::uint64_t slot)
{
    return FontOrDefault(*this, slot);
}

CFont* Widget::GetDefaultFont()
{
    return m_engine ? m_engine->GetDefaultFont() : ApplicationDefaultFont();
}

void Widget::SetSkinEngine(SkinEngine* engine)
{
    if (m_engine && engine != m_engine)
        EndWatches();
    m_engine = engine;
}

void Widget::StartMouseCapture()
{
    if (m_engine)
        m_engine->OnStartMouseCapture(m_id);
}

void Widget::StopMouseCapture()
{
    if (m_engine)
        m_engine->OnStopMouseCapture(m_id);
}

int Widget::StartTimer(std::uint64_t timerId, std::uint64_t milliseconds)
{
    return m_engine ? m_engine->OnStartTimer(m_id, timerId, milliseconds) : 0;
}

void Widget::StopTimer(std::uint64_t timerId)
{
    if (m_engine)
        m_engine->OnStopTimer(m_id, timerId);
}

void Widget::UpdateDraw(int now)
{
    if (m_engine)
        m_engine->OnUpdateDraw(m_id, now);
}

void Widget::UpdateDrawRect(const RECT* rect, int now)
{
    if (m_engine)
        m_engine->OnUpdateDrawRect(m_id, rect, now);
}

std::int64_t Widget::SendNotify(std::uint64_t code, tagNotifyMsgHdr* record)
{
    return m_engine ? m_engine->OnWidgetNotify(m_id, code, record) : 0;
}

void Widget::SendCommand(std::uint64_t code)
{
    SendCommand(m_id, code);
}

void Widget::SendCommand(std::uint64_t id, std::uint64_t code)
{
    if (m_engine)
        m_engine->OnWidgetCommand(id, code);
}

}  // namespace Tarn::Mirel
