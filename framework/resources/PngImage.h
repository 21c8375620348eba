#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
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

/// What one pass of libpng makes of a PNG file.
struct PngReading {
    /// libpng read the file to its end without an error, and every row of a picture of a plausible size.
    bool whole = false;
    /// The image data holds nothing more after the last row.
    bool endsWithRows = true;
    /// The picture of a whole file that expands to 8-bit RGBA, when it was asked for.
    std::optional<PngImage> picture;
};

bool IsPngFile(std::span<const std::uint8_t> file);

/// Tells, chunk by chunk in the order of a PNG file, what decides its pixels: the critical chunks, the
/// transparency and the first of each chunk that tells how to show the colours or how large. Everything up to
/// the header stays too, for the decoder to refuse.
class PixelChunkFilter {
public:
    bool Keeps(std::span<const std::uint8_t, 4> type);

    /// Whether the chunk is the last that counts.
    static bool IsEnd(std::span<const std::uint8_t, 4> type);
    /// Whether a chunk of the type may be that long. Image data is the one kind that is not held whole.
    static bool MayHold(std::span<const std::uint8_t, 4> type, std::uint32_t length);

private:
    static constexpr std::array<std::string_view, 5> Once{"gAMA", "cHRM", "sRGB", "iCCP", "pHYs"};
    std::array<bool, Once.size()> m_seen{};
    bool m_headerSeen = false;
};

/// Decodes a file pared to what PixelChunkFilter keeps, and stops reading the image data where the rows end.
/// A picture that does not fit in memory leaves the reading not whole.
PngReading ReadPng(std::span<const std::uint8_t> file, bool wantPicture);

}  // namespace Tarn::Mirel
