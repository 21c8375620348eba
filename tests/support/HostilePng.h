#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Tarn::Testing {

/// A PNG file that costs a careless decoder gigabytes or minutes, though it is small and sound but where
/// `complete` says otherwise.
struct HostilePng {
    std::string name;
    std::string bytes;
    /// The picture saved plainly: one IDAT and no ancillary chunk.
    std::string plain;
    /// False for the one that lacks its end, which every loader must refuse.
    bool complete = true;
    /// Its image data inflates to more than the rows need, so that GDI+ would read on for ever.
    bool overlongData = false;
};

/// For a picture with an alpha channel, or without one.
enum class PngAlpha { With, Without };

/// Files of 16 x 16 pixels and of 1 x 1, each kind of cost once.
std::vector<HostilePng> HostilePngs(PngAlpha alpha);

/// Sound files that hold a chunk of 9,000,000 bytes that decides no pixel: a text and a private chunk.
std::vector<HostilePng> LargeChunkPngs(PngAlpha alpha);

/// Files with a chunk longer than libpng holds, where it decides the pixels: a transparency of 16 and of 32
/// MB, a palette of 24 MB and an end that holds 24 MB. Every loader must refuse them.
std::vector<HostilePng> OverlongChunkPngs(PngAlpha alpha);

/// A file whose transparency chunk holds `size` bytes; it loads while libpng holds a chunk of that size.
HostilePng LongTransparencyPng(PngAlpha alpha, std::uint64_t size);

/// Writes a sound file of 16 x 16 pixels whose one image data chunk holds `zeros` zero bytes after its
/// stream, a slice at a time, so that making it costs no memory. Returns the picture saved plainly.
std::string WriteZeroPaddedPng(const std::filesystem::path& path, PngAlpha alpha, std::uint64_t zeros);

}  // namespace Tarn::Testing
