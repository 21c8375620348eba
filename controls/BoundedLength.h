#pragma once

#include <atltypes.h>

#include <algorithm>
#include <concepts>

namespace Tarn::Mirel {

/// Brings a length or a coordinate that the host gave into a range where sums of hundreds cannot overflow.
template <std::integral Number>
constexpr int BoundedLength(Number pixels)
{
    constexpr Number Farthest = 1 << 20;
    return static_cast<int>(std::clamp<Number>(pixels, std::is_signed_v<Number> ? -Farthest : 0, Farthest));
}

inline CSize BoundedSize(const SIZE& size)
{
    return {BoundedLength(size.cx), BoundedLength(size.cy)};
}

inline CRect BoundedRect(const RECT& rect)
{
    return {BoundedLength(rect.left), BoundedLength(rect.top), BoundedLength(rect.right),
            BoundedLength(rect.bottom)};
}

}  // namespace Tarn::Mirel
