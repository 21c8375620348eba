#pragma once

// A host may set a range whose minimum is above its maximum, which std::clamp does not allow.

#include <algorithm>
#include <cstdint>

namespace Tarn::Mirel {

/// Clamps a value. The maximum wins in a reversed range.
constexpr int RaiseThenLower(std::int64_t value, int minimum, int maximum)
{
    return static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(value, minimum), maximum));
}

/// Clamps a value. The minimum wins in a reversed range.
constexpr int LowerThenRaise(int value, int minimum, int maximum)
{
    return std::max(std::min(value, maximum), minimum);
}

/// The difference of two ints, which an int cannot always hold.
constexpr double Distance(int from, int to)
{
    return static_cast<double>(to) - from;
}

/// Truncates a length. One that reaches far beyond any screen is cut, so that coordinates cannot overflow.
constexpr int ToPixels(double length)
{
    constexpr double Farthest = 1 << 20;
    return static_cast<int>(std::clamp(length, -Farthest, Farthest));
}

}  // namespace Tarn::Mirel
