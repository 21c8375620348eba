#pragma once

#include <mirel/Widget.h>

namespace Tarn::Mirel {

/// The percentage as text, centred along the top of the widget. A marquee has none.
inline constexpr std::uint32_t ProgressStylePercent = 0x1;
/// The bar fills the widget and slides to the left, for work of unknown length.
inline constexpr std::uint32_t ProgressStyleMarquee = 0x2;
/// The bar grows upwards.
inline constexpr std::uint32_t ProgressStyleVertical = 0x4;

/// The window timer of the marquee. A window has only one, so only one of its marquees moves.
inline constexpr std::uint64_t ProgressTimerMarquee = 1;

struct ProgressSkinSlots {
    enum : std::uint64_t {
        Track,
        /// Its caps do not count towards its length, and where it is thinner than the track image it is
        /// centred on that. In a marquee its width is the period of the slide.
        Bar,
        TextColor
    };
};

/// A progress bar. It ignores the mouse and sends nothing.
class MIREL_API ProgressWidget : public Widget,
                                 public WidgetDrawEvent,
                                 public WidgetTimerEvent,
                                 public WidgetSizeEvent {
public:
    ProgressWidget();
    ~ProgressWidget() override;

    /// Ignored unless the minimum is below the maximum. Redraws. A position that falls outside is kept, and
    /// shown as an empty or a full bar.
    void SetRange(int minimum, int maximum);
    void GetRange(int& minimum, int& maximum) const;
    /// Clamps to the range and redraws.
    void SetPos(int position);
    /// In a marquee, how many pixels the bar has slid.
    int GetPos() const { return m_position; }

    /// Slides the marquee by 10 pixels in each period. Needs ProgressStyleMarquee and a window.
    void StartAnimation(unsigned int milliseconds);
    void StopAnimation();

protected:
    void OnDraw(CDC& dc, const CRect& update) override;
    void OnTimer(std::uint64_t timerId) override;
    void OnSize(const RECT& rect) override;

    void RecalcLayout(int redraw);

private:
    double Done() const;
    int ScaledTo(int full) const;
    void DrawMarquee(CDC& dc, SkinResource& skin) const;
    void DrawBar(CDC& dc, SkinResource& skin) const;
    void DrawPercentage(CDC& dc, SkinResource& skin);

    int m_minimum = 0;
    int m_maximum = 0;
    int m_position = 0;
};

}  // namespace Tarn::Mirel
