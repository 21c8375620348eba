#pragma once

#include <cstdint>

namespace Tarn::Mirel {

/// A few bytes of a file can claim any size. No skin needs a picture of more pixels than this.
inline constexpr std::int64_t MaxPicturePixels = std::int64_t{8192} * 8192;

/// Room for that many pixels, uncompressed, in the deepest format.
inline constexpr std::uintmax_t MaxPictureFileSize = MaxPicturePixels * sizeof(std::uint64_t);

constexpr bool IsPlausiblePictureSize(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width <= MaxPicturePixels / height;
}

}  // namespace Tarn::Mirel
