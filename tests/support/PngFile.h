#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace Tarn::Testing {

/// A colour with straight (not premultiplied) alpha. A COLORREF converts to an opaque one.
struct Rgba {
    constexpr Rgba(COLORREF color = 0, std::uint8_t alpha = 255) : color(color), alpha(alpha) {}
    bool operator==(const Rgba&) const = default;

    COLORREF color;
    std::uint8_t alpha;
};

/// The values are those of the PNG header.
enum class PngColorType { Gray = 0, Rgb = 2, Palette = 3, GrayAlpha = 4, RgbAlpha = 6 };

/// Grey types take the red channel. A palette is made from the colours in use, with their alpha.
struct PngFormat {
    PngColorType type = PngColorType::RgbAlpha;
    int bitDepth = 8;
    bool interlaced = false;
    /// For Gray and Rgb: the one colour that is transparent.
    std::optional<COLORREF> colorKey = std::nullopt;
};

using PixelFunction = std::function<Rgba(int x, int y)>;

/// These write a PNG file and return its path. They throw for a format that PNG does not have.
std::filesystem::path WritePng(const std::filesystem::path& file, int width, int height,
                               const PixelFunction& pixelAt, const PngFormat& format = {});
/// `pixels` holds the rows from the top down.
std::filesystem::path WritePng(const std::filesystem::path& file, int width, int height,
                               const std::vector<Rgba>& pixels, const PngFormat& format = {});
std::filesystem::path WriteFlatPng(const std::filesystem::path& file, int width, int height, Rgba color,
                                   const PngFormat& format = {});

}  // namespace Tarn::Testing
