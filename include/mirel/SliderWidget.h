#pragma once

#include <mirel/Widget.h>
#include <mirel/WidgetValueNotify.h>

namespace Tarn::Mirel {

/// The minimum is at the top.
inline constexpr std::uint32_t SliderStyleVertical = 0x1;

// Each comes with a WidgetValueNotify that holds the position.

/// A press on the thumb or a drag changed the position.
inline constexpr int SliderNotifyMoving = -98;
/// The release that ends a drag, whether or not the position changed. Losing the capture sends nothing.
inline constexpr int SliderNotifyMoved = -97;

/// The slider never starts this window timer, but once a tick of it arrives it redraws every 100 ms.
inline constexpr std::uint64_t SliderTimerRefresh = 1;

/// A missing disabled image falls back to the normal one.
struct SliderSkinSlots {
    enum : std::uint64_t {
        Background,
        Track,  ///< Its centre piece gives the thickness of the track.
        TrackDisabled,
        Thumb,  ///< Gives the size of the thumb.
        ThumbDisabled
    };
};

/// A track bar: the user drags a thumb between a minimum and a maximum. A press beside the thumb does
/// nothing. The scale is computed when the range or the rectangle changes, not by Create. Without a scale, as
/// with an empty range, the thumb stays at the start.
class MIREL_API SliderWidget : public Widget,
                               public WidgetDrawEvent,
                               public WidgetMouseEvent,
                               public WidgetTimerEvent,
                               public WidgetSizeEvent {
public:
    SliderWidget();
    ~SliderWidget() override;

    int GetPos() const { return m_position; }
    /// Clamps to the range and redraws. Sends no notification.
    void SetPos(int position);

    int GetRangeMin() const { return m_minimum; }
    int GetRangeMax() const { return m_maximum; }
    void GetRange(int& minimum, int& maximum) const;
    // These neither clamp the position nor redraw.
    void SetRangeMin(int minimum) { SetRange(minimum, m_maximum); }
    void SetRangeMax(int maximum) { SetRange(m_minimum, maximum); }
    void SetRange(int minimum, int maximum);

protected:
    void OnSize(const RECT& rect) override;
    void OnDraw(CDC& dc, const CRect& update) override;
    int OnMouseLeftDown(CPoint point) override;
    int OnMouseMove(CPoint point) override;
    int OnMouseLeftUp(CPoint point) override;
    void OnMouseCaptureChanged() override;
    void OnTimer(std::uint64_t timerId) override;

    /// Computes the scale.
    void CalcTickInterval();
    /// The position, within the range, for a coordinate along the track.
    int CoordToPos(int coordinate);
    /// Not the inverse of CoordToPos: it counts the value from 0, and adds half a thumb.
    int PosToCoord(int value);
    void GetThumbRect(RECT& rect);
    /// The track: where the middle of the thumb travels.
    void GetThumbRangeRect(RECT& rect);
    void RecalcLayout(int redraw);

private:
    CRect TrackRect();
    CRect ThumbRect();
    int Along(POINT point) const;
    void FollowPointer(CPoint point);
    void Report(int code);
    void EndDrag();

    int m_position = 0;
    int m_minimum = 0;
    int m_maximum = 0;
    double m_pixelsPerUnit = 0;
    bool m_dragging = false;
};

}  // namespace Tarn::Mirel
