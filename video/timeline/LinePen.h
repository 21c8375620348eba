#pragma once

#include "framework/resources/Gdi.h"
#include "video/timeline/Orientation.h"

namespace Tarn::Mirel::Timeline {

/// The part of a DC that drawing can change.
inline CRect ClipBoxOf(HDC dc)
{
    CRect box(0, 0, 0, 0);
    ::GetClipBox(dc, &box);
    return box;
}

/// Draws one-pixel lines along the time axis and across it, and passes over those that are clipped away.
class LinePen {
public:
    LinePen(HDC dc, Orientation orientation, COLORREF color, int style = PS_SOLID)
        : m_dc(dc), m_orientation(orientation), m_clip(ClipBoxOf(dc)), m_pen(::CreatePen(style, 1, color))
    {}

    void Along(Span along, int across) const
    {
        if (m_orientation.Across(m_clip).Contains(across))
            Draw(m_orientation.Point(along.begin, across), m_orientation.Point(along.end, across));
    }

    void Across(int along, Span across) const
    {
        if (m_orientation.Along(m_clip).Contains(along))
            Draw(m_orientation.Point(along, across.begin), m_orientation.Point(along, across.end));
    }

private:
    void Draw(POINT from, POINT to) const
    {
        const SelectScope selected(m_dc, m_pen.get());
        ::MoveToEx(m_dc, from.x, from.y, nullptr);
        ::LineTo(m_dc, to.x, to.y);
    }

    HDC m_dc;
    Orientation m_orientation;
    CRect m_clip;
    GdiHandle<HPEN> m_pen;
};

}  // namespace Tarn::Mirel::Timeline
