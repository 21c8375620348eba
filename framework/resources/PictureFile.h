#pragma once

#include "framework/resources/PngImage.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tarn::Mirel {

/// An image file read into memory, and for a PNG file libpng's verdict on it, once for whichever loader takes
/// it. Of a PNG file it reads only what decides the pixels, so that no decoder spends anything on the rest,
/// and stops where libpng needs nothing more.
class PictureFile {
public:
    /// Nothing when it cannot be read or is larger than any picture needs; throws std::bad_alloc when memory
    /// runs out. `wantPngPicture` keeps the picture of a PNG file for TakePngPicture.
    static std::optional<PictureFile> Read(const std::wstring& path, bool wantPngPicture);

    /// With `wantPngPicture`, the picture of a PNG file that expands to 8-bit RGBA; nothing for any other
    /// file, and after the first call.
    std::optional<PngImage> TakePngPicture();

    /// What GDI+ may decode: the file, or what decides the pixels of a PNG file. Empty for a PNG file that
    /// libpng finds damaged or whose image data goes on after its last row, which GDI+ would inflate to its
    /// end.
    std::span<const std::uint8_t> ForGdiplus();

private:
    PictureFile() = default;

    std::vector<std::uint8_t> m_bytes;
    bool m_isPng = false;
    /// Of a PNG file; not whole when a chunk claims more than the file holds.
    PngReading m_png;
};

}  // namespace Tarn::Mirel
