#include <mirel/ButtonWidget.h>

#include "framework/resources/Gdi.h"
#include "framework/resources/SkinDrawing.h"

#include <mirel/FontResource.h>
#include <mirel/SkinEngine.h>

namespace Tarn::Mirel {
namespace {

using Slots = ButtonSkinSlots;

enum Part { MainPart, ArrowPart };

constexpr int IconGap = 5;
constexpr int BottomTextLead = 8;

/// The images of one look.
struct Look {
    std::uint64_t background, textColor, icon, arrowBackground, arrowGlyph;
};

constexpr Look Normal{Slots::Background, Slots::TextColor, Slots::Icon, Slots::ArrowBackground,
                      Slots::ArrowGlyph};
constexpr Look Pressed{Slots::BackgroundPressed, Slots::TextColorPressed, Slots::IconPressed,
                       Slots::ArrowBackgroundPressed, Slots::ArrowGlyphPressed};
constexpr Look Hover{Slots::BackgroundHover, Slots::TextColorHover, Slots::IconHover,
                     Slots::ArrowBackgroundHover, Slots::ArrowGlyphHover};
constexpr Look Disabled{Slots::BackgroundDisabled, Slots::TextColorDisabled, Slots::IconDisabled,
                        Slots::ArrowBackgroundDisabled, Slots::ArrowGlyphDisabled};
constexpr Look ArrowPressed{Hover.background, Hover.textColor, Hover.icon, Pressed.arrowBackground,
                            Pressed.arrowGlyph};

Look StickyLook(SkinResource* skin)
{
    return {SlotOr(skin, Slots::BackgroundSticky, Pressed.background),
            SlotOr(skin, Slots::TextColorSticky, Pressed.textColor),
            SlotOr(skin, Slots::IconSticky, Pressed.icon),
            SlotOr(skin, Slots::ArrowBackgroundSticky, Pressed.arrowBackground),
            SlotOr(skin, Slots::ArrowGlyphSticky, Pressed.arrowGlyph)};
}

Look TrackedLook(const PressTracker& tracker)
{
    const PressTracker::Look main = tracker.LookOf(MainPart);
    const PressTracker::Look arrow = tracker.LookOf(ArrowPart);
    if (main == PressTracker::Look::Pressed)
        return Pressed;
    if (arrow == PressTracker::Look::Pressed)
        return ArrowPressed;
    return main == PressTracker::Look::Hover || arrow == PressTracker::Look::Hover ? Hover : Normal;
}

}  // namespace

ButtonWidget::ButtonWidget() : Widget(WidgetTypeButton) {}

ButtonWidget::~ButtonWidget() = default;

void ButtonWidget::SetText(const std::wstring& text)
{
    m_text = text;
    Redraw();
}

void ButtonWidget::SetPressed(int pressed)
{
    m_sticky = pressed;
    Redraw();
}

int ButtonWidget::SetIconState(std::uint64_t state)
{
    if (state >= IconStateCount)
        return 0;
    m_iconState = state;
    Redraw();
    return 1;
}

void ButtonWidget::GetTightSize(int& cx, int& cy)
{
    CClientDC dc(GetSkinEngine() ? GetSkinEngine()->GetWnd() : nullptr);
    const SelectScope font(dc, GetFont(TextFontSlot));
    CSize size = MeasureLine(dc, m_text);

    if (SkinResource* skin = GetSkinResource(); skin && skin->IsExistImage(Slots::Icon)) {
        if (IsStyle(ButtonStyleIconTop))
            size.cy += skin->GetImageHeight(Slots::Icon) + IconGap;
        else
            size.cx += skin->GetImageWidth(Slots::Icon) + IconGap;
    }
    cx = size.cx;
    cy = size.cy;
}

int ButtonWidget::OnCreate()
{
    RecalcLayout();
    return 1;
}

void ButtonWidget::OnSize(const RECT&)
{
    RecalcLayout();
}

void ButtonWidget::RecalcLayout()
{
    m_mainRect = Bounds();
    m_arrowRect.SetRectEmpty();
    if (!IsStyle(ButtonStyleSplit) || !GetSkinResource())
        return;
    m_mainRect.right -= GetSkinResource()->GetImageWidth(Slots::ArrowBackgroundPressed);
    m_arrowRect = Bounds();
    m_arrowRect.left = m_mainRect.right;
}

void ButtonWidget::GetAspectRatioRect(RECT& fitted, const RECT& source, const RECT& target)
{
    fitted = FitAspect(CRect(source).Size(), target);
}

void ButtonWidget::Redraw()
{
    UpdateDrawRect(&Bounds(), FALSE);
}

void ButtonWidget::OnDraw(CDC& dc, const CRect&)
{
    SkinResource* skin = GetSkinResource();
    if (!skin)
        return;
    const Look look = IsStyle(WidgetStyleDisabled) ? Disabled
                      : m_sticky                   ? StickyLook(skin)
                                                   : TrackedLook(m_tracker);
    const bool split = IsStyle(ButtonStyleSplit);
    const std::uint64_t icon = SlotOr(skin, look.icon + m_iconState, Slots::Icon + m_iconState);
    CRect textRect = m_mainRect;

    DrawSlot(dc, skin, look.background, m_mainRect);
    if (split)
        DrawSlot(dc, skin, look.arrowBackground, m_arrowRect);
    if (const CSize size = ImageSize(skin, icon); size.cx > 0 && size.cy > 0)
        DrawSlot(dc, skin, icon, PlaceIcon(size, textRect));
    if (split)
        DrawCentered(dc, skin, look.arrowGlyph, m_arrowRect);
    DrawCaption(dc, ColorOr(skin, look.textColor), textRect);
}

/// An icon that stands beside or above the text takes its room out of `textRect`.
CRect ButtonWidget::PlaceIcon(CSize size, CRect& textRect) const
{
    const CRect inner(m_mainRect.left + m_iconMargin.left, m_mainRect.top + m_iconMargin.top,
                      m_mainRect.right - m_iconMargin.right, m_mainRect.bottom - m_iconMargin.bottom);
    if (IsStyle(ButtonStyleStretchIcon))
        return inner;
    if (IsStyle(ButtonStyleFitIcon))
        return FitAspect(size, inner);

    CRect icon = CenteredIn(m_mainRect, size);
    if (m_text.empty())
        return icon;
    if (IsStyle(ButtonStyleIconTop)) {
        icon.OffsetRect(0, m_mainRect.top + IconGap - icon.top);
        textRect.top = icon.bottom + IconGap;
    } else {
        icon.OffsetRect(m_mainRect.left + IconGap - icon.left, 0);
        textRect.left = icon.right + IconGap;
    }
    return icon;
}

void ButtonWidget::DrawCaption(CDC& dc, COLORREF color, CRect rect)
{
    const std::uint32_t style = GetStyle();
    const UINT horizontal = PickTextFlag(
        style, {{ButtonStyleLeft | ButtonStyleTextLeft, DT_LEFT}, {ButtonStyleRight, DT_RIGHT}}, DT_CENTER);
    const UINT vertical = PickTextFlag(
        style, {{ButtonStyleTop | ButtonStyleTextTop, DT_TOP}, {ButtonStyleBottom, DT_BOTTOM}}, DT_VCENTER);
    const UINT lines = style & ButtonStyleMultiLine ? 0 : DT_SINGLELINE;
    if (vertical == DT_BOTTOM)
        rect.left += rect.Width() / 2 - BottomTextLead;
    DrawLabel(dc, GetFont(TextFontSlot), color, m_text, rect, horizontal | vertical | lines);
}

int ButtonWidget::PartAt(CPoint point) const
{
    if (IsStyle(WidgetStyleDisabled))
        return PressTracker::NoPart;
    if (m_mainRect.PtInRect(point))
        return MainPart;
    return m_arrowRect.PtInRect(point) ? ArrowPart : PressTracker::NoPart;
}

int ButtonWidget::OnMouseMove(CPoint point)
{
    if (IsStyle(WidgetStyleDisabled))
        m_tracker.End();
    else
        m_tracker.Move(m_tracker.IfUncovered(PartAt(point)));
    return 1;
}

int ButtonWidget::OnMouseLeftDown(CPoint point)
{
    if (m_tracker.Press(PartAt(point)))
        m_tracker.AnnouncePress(GetWidgetId());
    return 1;
}

int ButtonWidget::OnMouseLeftDoubleClick(CPoint point)
{
    if (m_tracker.Press(PartAt(point)))
        SendCommand(WidgetCmdDoubleClick);
    return 1;
}

int ButtonWidget::OnMouseLeftUp(CPoint point)
{
    const bool released = m_tracker.IsTracking() && !IsStyle(WidgetStyleDisabled);
    const bool clicked = m_tracker.IsClick(m_tracker.IfUncovered(PartAt(point)));

    const LifeWatch self(*this);
    m_tracker.End();
    if (self && clicked)
        SendCommand(WidgetCmdClick);
    if (self && released)
        SendCommand(WidgetCmdRelease);
    return 1;
}

void ButtonWidget::OnMouseCaptureChanged()
{
    m_tracker.End();
}

}  // namespace Tarn::Mirel
