#pragma once

#include <atltypes.h>

#include <algorithm>
#include <cmath>

namespace Tarn::Mirel::Timeline {

/// Truncates a length to whole pixels. Hosts may set any size at all, so the result is held to what GDI can
/// draw and a few of which can be added up.
template <class Number>
int ToPixels(Number length)
{
    constexpr double Limit = 1 << 25;
    const auto real = static_cast<double>(length);
    return std::isnan(real) ? 0 : static_cast<int>(std::clamp(real, -Limit, Limit));
}

/// A stretch of one axis, without its end.
struct Span {
    int begin = 0;
    int end = 0;

    int Length() const { return end - begin; }
    bool Contains(int position) const { return position >= begin && position < end; }
    bool Overlaps(Span other) const { return begin < other.end && end > other.begin; }
    /// Overlaps or adjoins.
    bool Touches(Span other) const { return begin <= other.end && end >= other.begin; }
    Span Moved(int by) const { return {begin + by, end + by}; }

    bool operator==(const Span&) const = default;
};

/// A setting that has one value for each direction of the screen.
template <class Value>
struct Extent {
    Value width;
    Value height;
};

/// Translates between the screen's x and y, and "along" the time axis and "across" it.
class Orientation {
public:
    explicit Orientation(bool vertical = false) : m_vertical(vertical) {}

    bool IsVertical() const { return m_vertical; }

    int Along(POINT point) const { return m_vertical ? point.y : point.x; }
    int Across(POINT point) const { return Turned().Along(point); }
    Span Along(const RECT& r) const { return m_vertical ? Span{r.top, r.bottom} : Span{r.left, r.right}; }
    Span Across(const RECT& rect) const { return Turned().Along(rect); }

    template <class Value>
    Value Along(const Extent<Value>& extent) const
    {
        return m_vertical ? extent.height : extent.width;
    }

    template <class Value>
    Value Across(const Extent<Value>& extent) const
    {
        return Turned().Along(extent);
    }

    CPoint Point(int along, int across) const
    {
        return m_vertical ? CPoint(across, along) : CPoint(along, across);
    }
    CRect Rect(Span along, Span across) const
    {
        return {Point(along.begin, across.begin), Point(along.end, across.end)};
    }
    CRect WithAlong(const RECT& rect, Span along) const { return Rect(along, Across(rect)); }
    CRect WithAcross(const RECT& rect, Span across) const { return Rect(Along(rect), across); }

    int TimeScrollBar() const { return m_vertical ? SB_VERT : SB_HORZ; }
    int ChannelScrollBar() const { return Turned().TimeScrollBar(); }

private:
    Orientation Turned() const { return Orientation(!m_vertical); }

    bool m_vertical;
};

}  // namespace Tarn::Mirel::Timeline
