#include "video/Hatch.h"

#include "framework/resources/Pen.h"

#include <mirel/DrawHelper.h>

#include <cstdint>

namespace Tarn::Mirel {
namespace {

constexpr int Pitch = 2;

// Moves a line's end along one edge of the rectangle, and at the corner round onto the next edge.
void Advance(LONG& along, LONG corner, LONG& afterCorner)
{
    if (along < corner) {
        along += Pitch;
        return;
    }
    afterCorner += along - corner + Pitch;
    along = corner;
}

}  // namespace

void DrawHatch(HDC dc, const CRect& rect, COLORREF color)
{
    const PenScope pen(dc, color);
    const std::int64_t diagonals = std::int64_t{rect.Width()} + rect.Height();
    CPoint from(rect.left, rect.top - 1);
    CPoint to(rect.left - 1, rect.top);
    for (std::int64_t diagonal = 0; diagonal < diagonals; diagonal += Pitch) {
        Advance(from.y, rect.bottom, from.x);
        Advance(to.x, rect.right, to.y);
        DrawHelper::DrawLine(dc, from, to);
    }
}

}  // namespace Tarn::Mirel
