#include <mirel/MultiButtonWidget.h>

#include "framework/resources/SkinDrawing.h"
#include "widgets/Looks.h"
#include "widgets/Ranges.h"

#include <mirel/FontResource.h>

#include <utility>

namespace Tarn::Mirel {
namespace {

using Slots = MultiButtonSkinSlots;

constexpr int NoButton = PressTracker::NoPart;

/// 0 by 0 when none of the button's images has a size.
CSize DesignSize(SkinResource* skin)
{
    for (std::uint64_t slot = Slots::Button; slot <= Slots::ButtonDisabled; ++slot) {
        if (const CSize size = ImageSize(skin, slot); size.cx > 0 && size.cy > 0)
            return size;
    }
    return {0, 0};
}

int Scale(int coordinate, int designExtent, int extent)
{
    return ToPixels(designExtent > 0 ? static_cast<double>(coordinate) * extent / designExtent + 0.5
                                     : coordinate);
}

std::vector<POINT> FitPolygon(std::vector<POINT> points, CSize design, const CRect& bounds)
{
    for (POINT& point : points) {
        point = {bounds.left + Scale(point.x, design.cx, bounds.Width()),
                 bounds.top + Scale(point.y, design.cy, bounds.Height())};
    }
    return points;
}

UINT TextFormat(std::uint32_t bits)
{
    return PickTextFlag(bits, {{MultiButtonTextLeft, DT_LEFT}, {MultiButtonTextRight, DT_RIGHT}}, DT_CENTER) |
           PickTextFlag(bits, {{MultiButtonTextTop, DT_TOP}, {MultiButtonTextBottom, DT_BOTTOM}},
                        DT_VCENTER) |
           (bits & MultiButtonTextMultiLine ? 0 : DT_SINGLELINE);
}

/// The position of the first element that matches, or NoButton.
template <class List, class Predicate>
int FindIndex(const List& list, Predicate matches)
{
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? NoButton : static_cast<int>(found - list.begin());
}

}  // namespace

void MultiButtonWidget::RegionButton::SetShape(std::vector<POINT> points)
{
    scaledPoints = std::move(points);
    region.DeleteObject();
    region.CreatePolygonRgn(scaledPoints.data(), static_cast<int>(scaledPoints.size()), WINDING);
}

MultiButtonWidget::MultiButtonWidget() : Widget(WidgetTypeMultiButton) {}

MultiButtonWidget::~MultiButtonWidget() = default;

int MultiButtonWidget::AddButton(std::uint64_t id, const POINT* points, std::uint64_t count,
                                 const wchar_t* text, SkinResource* skin, FontResource* font)
{
    if (!points || IsExistButton(id))
        return 0;
    auto button = std::make_unique<RegionButton>();
    button->id = id;
    button->designPoints.assign(points, points + count);
    button->designSize = DesignSize(skin);
    button->addedText = text ? text : L"";
    button->skin = skin;
    button->font.reset(font);
    button->SetShape(FitPolygon(button->designPoints, {0, 0}, CRect(0, 0, 0, 0)));
    m_buttons.push_back(std::move(button));
    RecalcLayout();
    return 1;
}

int MultiButtonWidget::IndexOf(std::uint64_t id) const
{
    return FindIndex(m_buttons, [&](const auto& button) { return button->id == id; });
}

int MultiButtonWidget::IndexAt(CPoint point) const
{
    return FindIndex(m_buttons, [&](const auto& button) { return button->region.PtInRegion(point); });
}

MultiButtonWidget::RegionButton* MultiButtonWidget::GetRegionButton(std::uint64_t id) const
{
    const int index = IndexOf(id);
    return index == NoButton ? nullptr : m_buttons[index].get();
}

int MultiButtonWidget::GetButtonText(std::uint64_t id, std::wstring& text) const
{
    const RegionButton* button = GetRegionButton(id);
    if (button)
        text = button->text;
    return button != nullptr;
}

int MultiButtonWidget::SetButtonText(std::uint64_t id, const std::wstring& text, std::uint32_t format)
{
    RegionButton* button = GetRegionButton(id);
    if (!button)
        return 0;
    button->text = text;
    button->textFormat = format;
    UpdateDraw(FALSE);
    return 1;
}

int MultiButtonWidget::SetFlag(std::uint64_t id, int RegionButton::*flag, int value)
{
    RegionButton* button = GetRegionButton(id);
    if (button && std::exchange(button->*flag, value) != value)
        UpdateDraw(FALSE);
    return button != nullptr;
}

int MultiButtonWidget::EnableButton(std::uint64_t id, int enable)
{
    return SetFlag(id, &RegionButton::enabled, enable);
}

int MultiButtonWidget::IsEnableButton(std::uint64_t id) const
{
    const RegionButton* button = GetRegionButton(id);
    return button ? button->enabled : 0;
}

int MultiButtonWidget::SetPressedButton(std::uint64_t id, int pressed)
{
    return SetFlag(id, &RegionButton::sticky, pressed);
}

int MultiButtonWidget::IsPressedButton(std::uint64_t id) const
{
    const RegionButton* button = GetRegionButton(id);
    return button ? button->sticky : 0;
}

int MultiButtonWidget::RemoveButton(std::uint64_t id)
{
    const int index = IndexOf(id);
    if (index == NoButton)
        return 0;
    m_buttons.erase(m_buttons.begin() + index);
    m_tracker.OnPartRemoved(index);
    UpdateDraw(FALSE);
    return 1;
}

void MultiButtonWidget::RemoveAllButtons()
{
    for (; !m_buttons.empty(); m_buttons.pop_back())
        m_tracker.OnPartRemoved(static_cast<int>(m_buttons.size()) - 1);
    UpdateDraw(FALSE);
}

void MultiButtonWidget::OnDestroy()
{
    RemoveAllButtons();
}

void MultiButtonWidget::OnSize(const RECT&)
{
    RecalcLayout();
}

void MultiButtonWidget::RecalcLayout()
{
    if (Bounds().IsRectEmpty())
        return;
    for (const auto& button : m_buttons)
        button->SetShape(FitPolygon(button->designPoints, button->designSize, Bounds()));
}

void MultiButtonWidget::OnDraw(CDC& dc, const CRect&)
{
    if (!GetSkinResource())
        return;
    DrawSlot(dc, GetSkinResource(), Slots::Background, Bounds());
    for (int index = 0; index < std::ssize(m_buttons); ++index)
        DrawButton(dc, index);
}

void MultiButtonWidget::DrawButton(CDC& dc, int index)
{
    const RegionButton& button = *m_buttons[index];
    const LookOffset look =
        button.enabled && button.sticky ? LookPressed : LookOffsetOf(m_tracker, index, !button.enabled);
    DrawSlot(dc, button.skin, SlotOf(Slots::Button, look), Bounds());

    CFont* ownFont = button.font ? button.font->GetFont(TextFontSlot) : nullptr;
    DrawLabel(dc, ownFont ? ownFont : GetFont(TextFontSlot),
              ColorOr(button.skin, SlotOf(Slots::TextColor, look)), button.text, Bounds(),
              TextFormat(button.textFormat));
}

int MultiButtonWidget::OnMouseMove(CPoint point)
{
    m_tracker.Move(m_tracker.IfUncovered(IndexAt(point)));
    return 1;
}

int MultiButtonWidget::OnMouseLeftDown(CPoint point)
{
    if (const int index = IndexAt(point); m_tracker.Press(index))
        m_tracker.AnnouncePress(m_buttons[index]->id);
    return 1;
}

int MultiButtonWidget::OnMouseLeftUp(CPoint point)
{
    const LifeWatch self(*this);
    if (const int index = m_tracker.IfUncovered(IndexAt(point)); m_tracker.IsClick(index)) {
        const std::uint64_t id = m_buttons[index]->id;
        SendCommand(id, WidgetCmdClick);
        if (self)
            SendCommand(id, WidgetCmdRelease);
    }
    if (self.Exists())
        m_tracker.End();
    return 1;
}

void MultiButtonWidget::OnMouseCaptureChanged()
{
    m_tracker.End();
}

}  // namespace Tarn::Mirel
