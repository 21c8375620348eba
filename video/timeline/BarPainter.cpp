/*
 * Paints recordings as filled bars along the day axis, in either orientation. Each record becomes
 * a span in the DC, is dropped if it lies outside the clip box, and is filled with a colour asked
 * from the timeline or a default. DrawAudio has to run before DrawVideo for the same band, or the
 * thicker audio bar would cover the video.
 */
#include "video/timeline/BarPainter.h"

#include "video/timeline/LinePen.h"

namespace Tarn::Mirel::Timeline {
namespace {

constexpr COLORREF DefaultVideoColor = RGB(40, 110, 200);
constexpr COLORREF DefaultAudioColor = RGB(140, 200, 140);

COLORREF TypeColorOr(const TimelineCtrl& timeline, std::uint32_t type, COLORREF fallback)
{
    COLORREF color = 0;
    return timeline.GetRecTypeColor(type, color) ? color : fallback;
}

}  // namespace

BarPainter::BarPainter(HDC dc, const TimelineCtrl& timeline, const DayAxis& axis, Orientation orientation,
                       int origin, int bandThickness)
    : m_dc(dc), m_timeline(timeline), m_axis(axis), m_orientation(orientation), m_origin(origin),
      m_bandThickness(std::max(bandThickness, 0)), m_visible(orientation.Along(ClipBoxOf(dc))), m_saved(dc)
{
    ::SelectObject(dc, ::GetStockObject(DC_BRUSH));
}

bool BarPainter::DrawAudio(const Records& records, Span band)
{
    // A band thickness of 30 gives an audio bar of 20, centred in the band, and margins of 10 that
    // leave 10 for video.
    const int thickness = 2 * m_bandThickness / 3;
    const Span across = Span{0, thickness}.Moved(band.begin + (band.Length() - thickness) / 2);
    const COLORREF color = TypeColorOr(m_timeline, m_timeline.GetAudioType(), DefaultAudioColor);

    bool drawn = false;
    for (const TimelineCtrl::RecData* record : records) {
        if (const auto bar = VisibleBar(record)) {
            Fill(*bar, across, color);
            drawn = true;
        }
    }
    return drawn;
}

bool BarPainter::DrawVideo(const Records& records, Span band)
{
    const int margin = m_bandThickness / 3;
    const Span across{band.begin + margin, band.end - margin};

    bool drawn = false;
    for (const TimelineCtrl::RecData* record : records) {
        if (const auto bar = VisibleBar(record)) {
            Fill(*bar, across, VideoColor(record->type));
            drawn = true;
        }
    }
    return drawn;
}

// Gives nothing for a null record, one that does not end after its start, or one whose times have
// no offset on the axis.
std::optional<Span> BarPainter::VisibleBar(const TimelineCtrl::RecData* record) const
{
    if (!record || record->end <= record->start)
        return std::nullopt;
    const auto start = m_axis.OffsetOf(record->start);
    const auto end = m_axis.OffsetOf(record->end);
    if (!start || !end)
        return std::nullopt;

    // Starting a pixel early keeps the shortest recording visible at any scale.
    const Span bar = Span{std::max(*start - 1, 0), *end}.Moved(m_origin);
    return bar.Length() > 0 && bar.Overlaps(m_visible) ? std::optional(bar) : std::nullopt;
}

COLORREF BarPainter::VideoColor(std::uint32_t type)
{
    // The timeline is asked once for each type; later bars take the colour from the map.
    const auto [entry, isNew] = m_colorOfType.try_emplace(type);
    if (isNew)
        entry->second = TypeColorOr(m_timeline, type, DefaultVideoColor);
    return entry->second;
}

void BarPainter::Fill(Span along, Span across, COLORREF color)
{
    // Thin bands can leave no thickness: 1 gives 2 * 1 / 3 = 0 for audio.
    if (across.Length() <= 0)
        return;
    // m_brushColor starts empty, so the first bar sets the brush whatever its colour.
    if (m_brushColor != color) {
        m_brushColor = color;
        ::SetDCBrushColor(m_dc, color);
    }
    const CRect bar = m_orientation.Rect(along, across);
    ::PatBlt(m_dc, bar.left, bar.top, bar.Width(), bar.Height(), PATCOPY);
}

}  // namespace Tarn::Mirel::Timeline
