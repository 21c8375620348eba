#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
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
    /// libpng found every row of a picture of a plausible size, then the end of the file's image, and no
    /// error up to there.
    bool whole = false;
    /// The image data holds nothing more after the last row.
    bool endsWithRows = true;
    /// The picture of a whole file that expands to 8-bit RGBA, when it was asked for.
    std::optional<PngImage> picture;
};

bool IsPngFile(std::span<const std::uint8_t> file);

/// A chunk type as it stands in a file, read as a big-endian number.
constexpr std::uint32_t PngChunkType(std::string_view name)
{
    return std::uint32_t{static_cast<std::uint8_t>(name[0])} << 24 |
           std::uint32_t{static_cast<std::uint8_t>(name[1])} << 16 |
           std::uint32_t{static_cast<std::uint8_t>(name[2])} << 8 | static_cast<std::uint8_t>(name[3]);
}

/// Tells, chunk by chunk in the order of a PNG file, what decides its pixels: the critical chunks, the
/// transparency and the first of each chunk that tells how to show the colours or how large.
class PixelChunkFilter {
public:
    /// Whether a chunk of the type that comes next is left out.
    bool Drops(std::uint32_t type) const
    {
        if (!IsChunkType(type) || IsCritical(type) || type == PngChunkType("tRNS"))
            return false;
        if (!m_headerSeen)
            return !IsKnownToLibpng(type);
        const std::size_t kind = OnceKind(type);
        return kind == Once.size() || m_seen[kind];
    }

    /// Notes that a chunk of the type, which Drops did not leave out, was kept: given to the decoder, or left
    /// out of it for a checksum that does not fit.
    void Keep(std::uint32_t type)
    {
        m_headerSeen = m_headerSeen || type == PngChunkType("IHDR");
        if (const std::size_t kind = OnceKind(type); m_headerSeen && kind < Once.size())
            m_seen[kind] = true;
    }

    /// Whether libpng refuses a chunk of the type where it comes next: one whose type is not four letters,
    /// and before the header any chunk that it does not pass over.
    bool Refuses(std::uint32_t type) const
    {
        return !IsChunkType(type) || (!m_headerSeen && type != PngChunkType("IHDR") && !Drops(type));
    }

    /// Whether a damaged chunk of the type makes the file damaged, where libpng would leave the chunk out.
    static constexpr bool IsCritical(std::uint32_t type) { return (type & AncillaryBit) == 0; }

    /// Whether the chunk is the last that counts.
    static constexpr bool IsEnd(std::uint32_t type) { return type == PngChunkType("IEND"); }

    /// Whether a kept chunk of the type may be that long: libpng holds no other chunk larger than it takes,
    /// and image data, which it does not hold, is at most 2^31 - 1 bytes.
    static constexpr bool MayHold(std::uint32_t type, std::uint32_t length)
    {
        constexpr std::uint32_t MaxHeldLength = 8'000'000;
        constexpr std::uint32_t MaxLength = 0x7FFFFFFF;
        return length <= (type == PngChunkType("IDAT") ? MaxLength : MaxHeldLength);
    }

    /// Whether the type is four ASCII letters, as libpng requires of every chunk up to the end.
    static constexpr bool IsChunkType(std::uint32_t type)
    {
        constexpr std::uint32_t LowerCase = 0x20;
        for (int shift = 0; shift < 32; shift += 8) {
            const std::uint32_t letter = (type >> shift & 0xFF) | LowerCase;
            if (letter < 'a' || letter > 'z')
                return false;
        }
        return true;
    }

private:
    static constexpr std::uint32_t AncillaryBit = 0x20000000;

    /// The ancillary chunks that libpng reads itself, and so refuses before the header.
    static constexpr bool IsKnownToLibpng(std::uint32_t type)
    {
        constexpr std::array<std::uint32_t, 18> Known{
            PngChunkType("bKGD"), PngChunkType("cHRM"), PngChunkType("eXIf"), PngChunkType("gAMA"),
            PngChunkType("hIST"), PngChunkType("iCCP"), PngChunkType("iTXt"), PngChunkType("oFFs"),
            PngChunkType("pCAL"), PngChunkType("pHYs"), PngChunkType("sBIT"), PngChunkType("sCAL"),
            PngChunkType("sPLT"), PngChunkType("sRGB"), PngChunkType("tEXt"), PngChunkType("tIME"),
            PngChunkType("tRNS"), PngChunkType("zTXt")};
        return std::ranges::find(Known, type) != Known.end();
    }

    static constexpr std::array<std::uint32_t, 5> Once{PngChunkType("gAMA"), PngChunkType("cHRM"),
                                                       PngChunkType("sRGB"), PngChunkType("iCCP"),
                                                       PngChunkType("pHYs")};
    /// Its place in Once, or the size of Once.
    static constexpr std::size_t OnceKind(std::uint32_t type)
    {
        std::size_t kind = 0;
        while (kind < Once.size() && Once[kind] != type)
            ++kind;
        return kind;
    }

    std::array<bool, Once.size()> m_seen{};
    bool m_headerSeen = false;
};

/// Decodes a PNG file pared to what PixelChunkFilter keeps, fed piece by piece from its signature on. It
/// stops inflating the image data where the rows end. It checks no checksum: it must be given no damaged
/// chunk but image data, and the caller must refuse a file whose critical chunk is damaged.
class PngDecoder {
public:
    explicit PngDecoder(bool wantPicture);
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;
    ~PngDecoder();

    /// Does nothing once libpng has found the file damaged.
    void Push(std::span<const std::uint8_t> bytes);
    /// Tells libpng that a chunk stood here that it is not given. Image data that was not complete before it,
    /// or that goes on after it, is then out of place as in the file.
    void PushLeftOut();
    /// Whether libpng has found the file damaged: nothing that follows can change that.
    bool HasFailed() const;
    /// Whether the rows are complete and the image data goes on after them.
    bool ImageDataGoesOn() const;
    /// The verdict on what was pushed. A picture that does not fit in memory leaves the reading not whole.
    PngReading Finish();

private:
    class PngReader;
    std::unique_ptr<PngReader> m_reader;
};

}  // namespace Tarn::Mirel
