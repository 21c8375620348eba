#pragma once

#include <mirel/PressTracker.h>
#include <mirel/Widget.h>
#include <mirel/WidgetValueNotify.h>

namespace Tarn::Mirel {

/// Holding a button does not repeat its step.
inline constexpr std::uint32_t SpinStyleNoRepeat = 0x1;

// Every step sends these three in this order, each with a WidgetValueNotify.

/// The value is +1 or -1.
inline constexpr int SpinNotifyUpdateDelta = 0;
/// The handler writes the present value into the record and answers exactly 1; otherwise the step ends here.
inline constexpr int SpinNotifyQueryPos = 1;
/// The value is the new one, for the host to keep.
inline constexpr int SpinNotifyUpdatePos = 2;

/// The window timers of the auto-repeat: 800 ms until the first step, then 90 ms, and 40 ms after 20 ticks.
struct SpinTimers {
    enum : std::uint64_t { UpDelay = 2, UpSlow, UpFast, DownDelay, DownSlow, DownFast };
};

/// A missing glyph falls back to the normal one.
struct SpinSkinSlots {
    enum : std::uint64_t {
        Background,

        Button,
        ButtonPressed,
        ButtonHover,
        ButtonDisabled,

        UpGlyph,
        UpGlyphPressed,
        UpGlyphHover,
        UpGlyphDisabled,

        DownGlyph,
        DownGlyphPressed,
        DownGlyphHover,
        DownGlyphDisabled
    };
};

/// An up and a down button that step a value which the host keeps. A click wraps around the range; the
/// auto-repeat stops at its ends. The release that ends a repeat is a click too, and adds one more step.
/// Create does not lay the buttons out: place the widget with SetWidgetRect.
class MIREL_API SpinWidget : public Widget,
                             public WidgetDrawEvent,
                             public WidgetMouseEvent,
                             public WidgetSizeEvent,
                             public WidgetTimerEvent {
public:
    SpinWidget();
    ~SpinWidget() override;

    void SetRange(int minimum, int maximum);

protected:
    void OnDraw(CDC& dc, const CRect& update) override;
    int OnMouseLeftDoubleClick(CPoint point) override;
    int OnMouseLeftDown(CPoint point) override;
    int OnMouseLeftUp(CPoint point) override;
    int OnMouseMove(CPoint point) override;
    void OnMouseCaptureChanged() override;
    void OnSize(const RECT& rect) override;
    void OnTimer(std::uint64_t timerId) override;

private:
    enum class AtEnd { Wrap, Stop };

    int HalfAt(CPoint point) const;
    void Step(int half, AtEnd atEnd);
    void StartRepeat(std::uint64_t timerId);
    void EndTracking();

    PressTracker m_tracker{*this};
    int m_minimum = 0;
    int m_maximum = 0;
    CRect m_upRect{0, 0, 0, 0};
    CRect m_downRect{0, 0, 0, 0};
    std::uint64_t m_repeatTimer = NoId;
    int m_slowTicks = 0;
};

}  // namespace Tarn::Mirel
