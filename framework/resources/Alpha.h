#pragma once

namespace Tarn::Mirel {

inline constexpr int OpaqueAlpha = 255;

/// Whether the alpha argument of a drawing operation asks for a constant alpha.
constexpr bool IsConstantAlpha(int alpha)
{
    return alpha >= 0 && alpha <= OpaqueAlpha;
}

}  // namespace Tarn::Mirel
