#pragma once

#include <cstdint>

namespace Tarn::Mirel {

/// A few bytes of a file can claim any size. No skin needs more pixels than a picture of 8192 x 8192 has.
constexpr bool IsPlausiblePictureSize(std::int64_t width, std::int64_t height)
{
    constexpr std::int64_t MaxPixels = std::int64_t{8192} * 8192;
    return width > 0 && height > 0 && width <= MaxPixels / height;
}

}  // namespace Tarn::Mirel
