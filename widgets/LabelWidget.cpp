#include <mirel/LabelWidget.h>

#include "framework/resources/SkinDrawing.h"

#include <mirel/FontResource.h>

namespace Tarn::Mirel {
namespace {

struct Edge {
    std::uint32_t style;
    POINT shift;
};

constexpr Edge Edges[] = {{LabelStyleEdgeLeft, {-1, 0}},
                          {LabelStyleEdgeRight, {1, 0}},
                          {LabelStyleEdgeUp, {0, -1}},
                          {LabelStyleEdgeDown, {0, 1}}};

UINT TextFormat(std::uint32_t style)
{
    return PickTextFlag(style, {{LabelStyleCenter, DT_CENTER}, {LabelStyleRight, DT_RIGHT}}, DT_LEFT) |
           PickTextFlag(style, {{LabelStyleVCenter, DT_VCENTER}, {LabelStyleBottom, DT_BOTTOM}}, DT_TOP) |
           (style & LabelStyleWordBreak ? DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS : DT_SINGLELINE);
}

}  // namespace

LabelWidget::LabelWidget() : Widget(WidgetTypeLabel) {}

LabelWidget::~LabelWidget() = default;

void LabelWidget::SetText(const std::wstring& text)
{
    m_text = text;
    UpdateDraw(FALSE);
}

void LabelWidget::SetTextColor(COLORREF color)
{
    m_textColor = color;
    UpdateDraw(FALSE);
}

void LabelWidget::SetMargin(const RECT& margin)
{
    m_margin = margin;
    UpdateDraw(FALSE);
}

void LabelWidget::SetEdgeColor(COLORREF color)
{
    m_edgeColor = color;
    UpdateDraw(FALSE);
}

void LabelWidget::OnDraw(CDC& dc, const CRect&)
{
    DrawSlot(dc, GetSkinResource(), LabelSkinSlots::Background, Bounds());

    CRect textRect = Bounds();
    textRect.DeflateRect(m_margin.left, m_margin.top, m_margin.right, m_margin.bottom);
    CFont* font = GetFont(TextFontSlot);
    const UINT format = TextFormat(GetStyle());
    for (const Edge& edge : Edges) {
        if (IsStyle(edge.style))
            DrawLabel(dc, font, m_edgeColor, m_text, textRect + edge.shift, format);
    }
    DrawLabel(dc, font, m_textColor, m_text, textRect, format);
}

}  // namespace Tarn::Mirel
