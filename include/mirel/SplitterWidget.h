#pragma once

#include <mirel/PressTracker.h>
#include <mirel/Widget.h>
#include <mirel/WidgetValueNotify.h>

namespace Tarn::Mirel {

/// An upright bar that is dragged sideways. Without this bit the bar lies, and is dragged up and down.
inline constexpr std::uint32_t SplitterStyleVertical = 0x1;
/// A snap button in the middle of the bar. It appears at the next change of size or UpdateStyle.
inline constexpr std::uint32_t SplitterStyleSnap = 0x2;
/// The splitter ignores the mouse. WidgetStyleDisabled does not make it do so.
inline constexpr std::uint32_t SplitterStyleDisabled = 0x4;

// Each comes with a WidgetValueNotify.

/// A drag changed the position to the value.
inline constexpr int SplitterNotifyMoving = -98;
/// The release that ends a drag, with the position, changed or not. Losing the capture sends nothing.
inline constexpr int SplitterNotifyMoved = -97;
/// The snap button was clicked. The value is the new snap state.
inline constexpr int SplitterNotifySnap = -96;

/// A missing glyph falls back to the normal one of its snap state.
struct SplitterSkinSlots {
    enum : std::uint64_t {
        Bar,

        Snap,  ///< Its extent along the bar is the length of the snap button.
        SnapPressed,
        SnapHover,

        GlyphOff = 5,  ///< For the snap state 0.
        GlyphOffPressed,
        GlyphOffHover,

        GlyphOn = 9,
        GlyphOnPressed,
        GlyphOnHover
    };
};

/// A bar between two panes. Dragging changes its position, a number of the host's choosing, by the distance
/// that the pointer moves; the host moves the panes and the bar itself. No setter sends a notification.
class MIREL_API SplitterWidget : public Widget,
                                 public WidgetDrawEvent,
                                 public WidgetMouseEvent,
                                 public WidgetSizeEvent {
public:
    SplitterWidget();
    ~SplitterWidget() override;

    int GetPos() const { return m_position; }
    /// Clamps to the range and redraws.
    void SetPos(int position);

    int GetRangeMin() const { return m_minimum; }
    int GetRangeMax() const { return m_maximum; }
    void GetRange(int& minimum, int& maximum) const;
    // A change of the range clamps the position and redraws.
    void SetRangeMin(int minimum) { SetRange(minimum, m_maximum); }
    void SetRangeMax(int maximum) { SetRange(m_minimum, maximum); }
    void SetRange(int minimum, int maximum);

    int HitTestSnap(const POINT& point) const { return m_snapRect.PtInRect(point); }
    /// Starts as 1.
    int GetSnapState() const { return m_snapState; }
    /// Redraws.
    void SetSnapState(int state);

    /// Call it after changing the style or the skin.
    void UpdateStyle();

protected:
    void OnDraw(CDC& dc, const CRect& update) override;
    int OnMouseLeftDown(CPoint point) override;
    int OnMouseLeftUp(CPoint point) override;
    int OnMouseMove(CPoint point) override;
    void OnMouseCaptureChanged() override;
    void OnSize(const RECT& rect) override;

    void RecalcLayout(int redraw);

private:
    int SnapPartAt(CPoint point) const;
    int Across(CPoint point) const;
    bool FollowPointer(CPoint point);
    void Report(int code, int value);
    void ReleaseMouse();

    PressTracker m_snapTracker{*this};
    int m_position = 0;
    int m_minimum = 0;
    int m_maximum = 0;
    bool m_dragging = false;
    std::int64_t m_dragAnchor = 0;
    CRect m_snapRect{0, 0, 0, 0};
    int m_snapState = 1;
};

}  // namespace Tarn::Mirel
