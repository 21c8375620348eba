#pragma once

#include "video/timeline/Orientation.h"

#include <mirel/TimelineCtrl.h>

namespace Tarn::Mirel {

struct TimelineCtrl::ThumbTextInfo {
    int vertical;
    UINT format;
    COLORREF color;
    std::int64_t time;
    RECT edge;  ///< What the label stands beside.
    RECT body;  ///< What it stays inside.
    TimeZone zone;
};

/// Writes a time beside the thumb or an edge of the range, in the DC's font.
class TimelineCtrl::DrawThumbTextHelper {
public:
    void Draw(CDC* dc, const ThumbTextInfo& info) const;
    void CalcRect(CDC* dc, const ThumbTextInfo& info, RECT& rect) const;

protected:
    ~DrawThumbTextHelper() = default;

    /// Moves a rectangle that has the text's size, and starts where the edge does, to its place.
    virtual void PlaceRect(const ThumbTextInfo& info, RECT& rect) const = 0;

    // Before and after are meant along the time axis; the far side is across it, away from the time strip.

    static void MoveBeforeEdge(const ThumbTextInfo& info, RECT& rect);
    static void MoveAfterEdge(const ThumbTextInfo& info, RECT& rect);
    static void MoveToFarSide(const ThumbTextInfo& info, RECT& rect);

private:
    static std::wstring TextOf(const ThumbTextInfo& info);
};

class TimelineCtrl::DrawThumbTextStart final : public DrawThumbTextHelper {
    void PlaceRect(const ThumbTextInfo& info, RECT& rect) const override
    {
        MoveBeforeEdge(info, rect);
        MoveToFarSide(info, rect);
    }
};

class TimelineCtrl::DrawThumbTextLast final : public DrawThumbTextHelper {
    void PlaceRect(const ThumbTextInfo& info, RECT& rect) const override
    {
        MoveAfterEdge(info, rect);
        MoveToFarSide(info, rect);
    }
};

class TimelineCtrl::DrawThumbBarText final : public DrawThumbTextHelper {
    void PlaceRect(const ThumbTextInfo& info, RECT& rect) const override { MoveAfterEdge(info, rect); }
};

}  // namespace Tarn::Mirel
