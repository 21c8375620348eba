#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tarn::Mirel {

/// A decoded PNG picture, ready to be composed. A pixel is 0xIIRRGGBB, the channel order of a 32-bit DIB: the
/// colours are premultiplied by the alpha, and I is 255 minus the alpha.
struct PngImage {
    std::span<const std::uint32_t> Row(int y) const
    {
        return std::span(pixels).subspan(static_cast<std::size_t>(y) * width, width);
    }

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  ///< Top row first.
};

/// Reads a file that expands to 8-bit RGBA. Gives nothing for other pixel formats, for a file that is
/// missing, damaged or absurdly large, and when memory runs out.
std::optional<PngImage> LoadPngImage(const std::wstring& path);

/// Whether the bytes of a file begin like a PNG file but are corrupt, truncated or absurdly large.
bool IsDamagedPng(std::span<const std::uint8_t> file);

}  // namespace Tarn::Mirel
