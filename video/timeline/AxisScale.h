#pragma once

#include <cstdint>

namespace Tarn::Mirel::Timeline {

/// How long a second is on the axis, and the zoom that decides it. `hours` is the number of the day's cells.
class AxisScale {
public:
    std::uint64_t basis = 0;  ///< The length of the day at zoom 1.
    std::uint64_t longestHour = 720;
    double stepFactor = 3.0;

    double Zoom() const { return m_zoom; }
    double PerSecond() const { return m_perSecond; }
    double PerMinute() const;
    double PerHour() const;
    /// Where an hour cell begins, counted from the start of the day.
    int CellStart(int cell) const;
    bool IsAtLimit() const { return m_perSecond >= LongestSecond(); }

    /// Held to the longest hour.
    void SetPerSecond(double pixels);
    /// Takes the basis from the length of the body, and works the scale out.
    void Fit(int bodyLength, int hours);

    // These tell whether the zoom changed. The scale follows at the next Fit.

    bool SetZoom(double zoom, int hours);
    bool ZoomIn(int hours);
    bool ZoomOut(int hours);

private:
    double LongestSecond() const;
    double PerSecondAt(double zoom, int hours) const;

    double m_zoom = 1.0;
    double m_perSecond = 0.0;
    /// What the limit left of the last step in.
    double m_zoomBackStep = 0.0;
};

}  // namespace Tarn::Mirel::Timeline
