#pragma once

#include "framework/resources/Gdi.h"
#include "video/timeline/DayAxis.h"

#include <mirel/TimelineCtrl.h>

#include <map>

namespace Tarn::Mirel::Timeline {

/// Draws the recordings of channels as bars: a thick one for audio, and a thin one over it for video.
class BarPainter {
public:
    using Records = std::deque<TimelineCtrl::RecData*>;

    /// The day starts at `origin` in the DC. Stretched bands differ by a pixel, so all bars take their
    /// proportions from the one `bandThickness`.
    BarPainter(HDC dc, const TimelineCtrl& timeline, const DayAxis& axis, Orientation orientation, int origin,
               int bandThickness);

    // These tell whether there was a bar to draw.

    bool DrawAudio(const Records& records, Span band);
    bool DrawVideo(const Records& records, Span band);

private:
    std::optional<Span> VisibleBar(const TimelineCtrl::RecData* record) const;
    COLORREF VideoColor(std::uint32_t type);
    void Fill(Span along, Span across, COLORREF color);

    HDC m_dc;
    const TimelineCtrl& m_timeline;
    const DayAxis& m_axis;
    Orientation m_orientation;
    int m_origin;
    int m_bandThickness;
    Span m_visible;
    SaveScope m_saved;
    std::optional<COLORREF> m_brushColor;
    std::map<std::uint32_t, COLORREF> m_colorOfType;
};

}  // namespace Tarn::Mirel::Timeline
