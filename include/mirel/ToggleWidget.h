#pragma once

#include <mirel/PressTracker.h>
#include <mirel/Widget.h>

#include <string>

namespace Tarn::Mirel {

// Without an alignment bit the text stands at the left, centred vertically. The lower bit of a pair wins.
inline constexpr std::uint32_t ToggleStyleCenter = 0x1;
inline constexpr std::uint32_t ToggleStyleRight = 0x2;
inline constexpr std::uint32_t ToggleStyleTop = 0x4;
inline constexpr std::uint32_t ToggleStyleBottom = 0x8;
inline constexpr std::uint32_t ToggleStyleMultiLine = 0x10;

/// What CheckWidget and RadioWidget share: a box with a text beside it. A click anywhere on the widget
/// changes its state and then sends WidgetCmdClick. A double-click counts as one click.
class MIREL_API ToggleWidget : public Widget, public WidgetDrawEvent, public WidgetMouseEvent {
public:
    void GetText(std::wstring& text) const { text = m_text; }
    /// Does not redraw.
    void SetText(const std::wstring& text) { m_text = text; }

protected:
    /// The slots of the normal look.
    struct LookSlots {
        std::uint64_t box;
        std::uint64_t textColor;
    };

    explicit ToggleWidget(std::uint64_t type);

    void OnDraw(CDC& dc, const CRect& update) override;
    int OnMouseLeftDown(CPoint point) override;
    int OnMouseLeftUp(CPoint point) override;
    int OnMouseMove(CPoint point) override;
    void OnMouseCaptureChanged() override;

private:
    virtual LookSlots SlotsOfState() const = 0;
    virtual void ApplyClick() = 0;

    int PartAt(CPoint point) const;

    PressTracker m_tracker{*this};
    std::wstring m_text;
};

}  // namespace Tarn::Mirel
