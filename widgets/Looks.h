#pragma once

#include "framework/resources/SkinDrawing.h"

#include <mirel/PressTracker.h>

#include <cstdint>

namespace Tarn::Mirel {

/// Most skins keep the looks of one thing in consecutive slots, in this order.
enum LookOffset : std::uint64_t { LookNormal, LookPressed, LookHover, LookDisabled };

inline LookOffset LookOffsetOf(const PressTracker& tracker, int part, bool disabled = false)
{
    if (disabled)
        return LookDisabled;
    switch (tracker.LookOf(part)) {
    case PressTracker::Look::Pressed: return LookPressed;
    case PressTracker::Look::Hover: return LookHover;
    default: return LookNormal;
    }
}

constexpr std::uint64_t SlotOf(std::uint64_t normalSlot, LookOffset look)
{
    return normalSlot + look;
}

/// Centres the glyph of a look in the area, or the normal glyph where that look has none.
inline void DrawGlyph(CDC& dc, SkinResource* skin, std::uint64_t normalSlot, LookOffset look,
                      const CRect& area)
{
    DrawCentered(dc, skin, SlotOr(skin, SlotOf(normalSlot, look), normalSlot), area);
}

/// A rectangle of that size at the left edge of the area, centred vertically.
inline CRect LeftCenteredIn(const CRect& area, CSize size)
{
    return {CPoint(area.left, CenteredIn(area, size).top), size};
}

}  // namespace Tarn::Mirel
