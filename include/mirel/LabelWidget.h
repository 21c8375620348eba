#pragma once

#include <mirel/Widget.h>

#include <string>

namespace Tarn::Mirel {

// Without an alignment bit the text stands at the top left. A centring bit wins over right and bottom.
inline constexpr std::uint32_t LabelStyleCenter = 0x1;
inline constexpr std::uint32_t LabelStyleRight = 0x2;
inline constexpr std::uint32_t LabelStyleVCenter = 0x4;
inline constexpr std::uint32_t LabelStyleBottom = 0x8;
/// Wraps the text, from the top, and ends it with an ellipsis where it does not fit.
inline constexpr std::uint32_t LabelStyleWordBreak = 0x10;
// Each of these outlines the text by one pixel on that side, in the edge colour.
inline constexpr std::uint32_t LabelStyleEdgeUp = 0x100;
inline constexpr std::uint32_t LabelStyleEdgeDown = 0x200;
inline constexpr std::uint32_t LabelStyleEdgeLeft = 0x400;
inline constexpr std::uint32_t LabelStyleEdgeRight = 0x800;

struct LabelSkinSlots {
    enum : std::uint64_t { Background };
};

/// A text over an optional background. It needs no skin: its colours are its own, and start black.
/// Every setter redraws.
class MIREL_API LabelWidget : public Widget, public WidgetDrawEvent {
public:
    LabelWidget();
    ~LabelWidget() override;

    void GetText(std::wstring& text) const { text = m_text; }
    void SetText(const std::wstring& text);
    void SetTextColor(COLORREF color);
    /// How far the text keeps from each side of the widget.
    void SetMargin(const RECT& margin);
    void SetEdgeColor(COLORREF color);

protected:
    void OnDraw(CDC& dc, const CRect& update) override;

private:
    std::wstring m_text;
    COLORREF m_textColor = 0;
    CRect m_margin{0, 0, 0, 0};
    COLORREF m_edgeColor = 0;
};

}  // namespace Tarn::Mirel
