/*
 * Turns the zoom into pixels per second, with the longest hour as the upper limit. Fit takes the
 * length of the body and derives the scale from the stored zoom, so it has to follow a zoom
 * change.
 */
#include "video/timeline/AxisScale.h"

#include "video/timeline/Day.h"
#include "video/timeline/Orientation.h"

#include <utility>

namespace Tarn::Mirel::Timeline {

double AxisScale::PerMinute() const
{
    return m_perSecond * SecondsPerMinute;
}

double AxisScale::PerHour() const
{
    return m_perSecond * SecondsPerHour;
}

int AxisScale::CellStart(int cell) const
{
    return ToPixels(cell * PerHour());
}

double AxisScale::LongestSecond() const
{
    return static_cast<double>(longestHour) / SecondsPerHour;
}

double AxisScale::PerSecondAt(double zoom, int hours) const
{
    return basis == 0 ? 0.0 : static_cast<double>(basis) / (hours * SecondsPerHour) * zoom;
}

void AxisScale::SetPerSecond(double pixels)
{
    m_perSecond = std::min(pixels, LongestSecond());
}

void AxisScale::Fit(int bodyLength, int hours)
{
    basis = std::max(bodyLength - 1, 0);
    SetPerSecond(PerSecondAt(m_zoom, hours));
}

bool AxisScale::SetZoom(double zoom, int hours)
{
    if (std::isnan(zoom) || zoom < 1.0)
        zoom = 1.0;
    // With a longest hour of 720, 24 hours and a basis of 864, the limit is 0.2 pixels per second,
    // and a wanted zoom of 27 is cut to 20.
    if (PerSecondAt(zoom, hours) > LongestSecond()) {
        m_perSecond = LongestSecond();
        zoom = std::max(hours * SecondsPerHour * m_perSecond / static_cast<double>(basis), 1.0);
    }
    return std::exchange(m_zoom, zoom) != zoom;
}

bool AxisScale::ZoomIn(int hours)
{
    const double before = m_zoom;
    const double wanted = before * stepFactor;
    const bool changed = SetZoom(wanted, hours);
    // A step from 9 to 27 cut to 20 stores 11, so ZoomOut returns to 9. Further steps at the limit
    // must not overwrite it.
    if (m_zoom != wanted && m_zoomBackStep == 0.0)
        m_zoomBackStep = m_zoom - before;
    return changed;
}

bool AxisScale::ZoomOut(int hours)
{
    const double backStep = std::exchange(m_zoomBackStep, 0.0);
    return SetZoom(backStep != 0.0 ? m_zoom - backStep : m_zoom / stepFactor, hours);
}

}  // namespace Tarn::Mirel::Timeline
