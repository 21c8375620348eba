#pragma once

// The arithmetic of rows and columns that share a length evenly.

#include "widgets/Ranges.h"

#include <atltypes.h>

#include <algorithm>
#include <cmath>

namespace Tarn::Mirel {

/// Where the cell `index` begins, among `count` cells that share `length` and start at `origin`.
inline int CellEdge(double index, double count, double length, double origin = 0)
{
    return ToPixels(std::trunc(index * (length / count)) + origin);
}

/// The columns and rows from one cell to another, in either order. Both cells lie inside the result.
inline CRect CellsBetween(CPoint from, CPoint to)
{
    return {std::min(from.x, to.x), std::min(from.y, to.y), ToPixels(std::max(from.x, to.x) + 1.0),
            ToPixels(std::max(from.y, to.y) + 1.0)};
}

/// Moves a point between two corners, both included. Where they have crossed, the second one wins.
inline CPoint ClampPoint(CPoint point, CPoint first, CPoint last)
{
    return {RaiseThenLower(point.x, first.x, last.x), RaiseThenLower(point.y, first.y, last.y)};
}

}  // namespace Tarn::Mirel
