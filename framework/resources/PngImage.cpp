#include "framework/resources/PngImage.h"

#include "framework/resources/Allocation.h"
#include "framework/resources/Alpha.h"
#include "framework/resources/PictureFile.h"
#include "framework/resources/PictureSize.h"

#include <png.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstring>
#include <string_view>

namespace Tarn::Mirel {
namespace {

constexpr std::size_t PngSignatureSize = 8;

/// libpng holds a chunk of up to this size in memory, all but the image data. It only warns about a larger
/// one, and allocates it before it finds the file too short.
constexpr png_uint_32 MaxHeldChunkSize = PNG_USER_CHUNK_MALLOC_MAX;

/// Whether each chunk, up to the end of the image, claims no more than the file holds and than libpng takes.
bool ChunksFit(std::span<const std::uint8_t> file)
{
    constexpr std::size_t LengthAndType = 8;
    constexpr std::size_t Checksum = 4;
    const auto isType = [](std::span<const std::uint8_t> type, std::string_view name) {
        return std::ranges::equal(type, name);
    };
    for (std::span rest = file.subspan(PngSignatureSize); rest.size() >= LengthAndType;) {
        const png_uint_32 length = png_get_uint_32(rest.data());
        const std::span type = rest.subspan(4, 4);
        const png_uint_32 limit = isType(type, "IDAT") ? PNG_UINT_31_MAX : MaxHeldChunkSize;
        if (length > limit || length + Checksum > rest.size() - LengthAndType)
            return false;
        if (isType(type, "IEND"))
            break;
        rest = rest.subspan(LengthAndType + length + Checksum);
    }
    return true;
}

/// One pass of libpng over the bytes of one file.
class PngReader {
public:
    explicit PngReader(std::span<const std::uint8_t> file)
        : m_file(file), m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning)),
          m_info(png_create_info_struct(m_png))
    {}
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&m_png, &m_info, nullptr); }

    /// The three steps, in this order. Each gives false when the reading ends there.
    bool ReadSignature()
    {
        return m_file.size() >= PngSignatureSize && png_sig_cmp(m_file.data(), 0, PngSignatureSize) == 0;
    }

    bool ReadHeader()
    {
        return ChunksFit(m_file) && m_info && Guarded([this] { BeginDecoding(); });
    }

    /// Stores 8-bit RGBA pixels as 0xAARRGGBB. With null it only checks the data, of any pixel format.
    bool ReadPixels(std::uint32_t* pixels)
    {
        return Guarded([&] { DecodeRows(pixels); });
    }

    int Width() const { return static_cast<int>(png_get_image_width(m_png, m_info)); }
    int Height() const { return static_cast<int>(png_get_image_height(m_png, m_info)); }

    bool IsEightBitRgba() const
    {
        return png_get_color_type(m_png, m_info) == PNG_COLOR_TYPE_RGB_ALPHA &&
               png_get_bit_depth(m_png, m_info) == CHAR_BIT;
    }

private:
    // libpng's own handlers would print.
    static void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void OnWarning(png_structp, png_const_charp) {}

    static void Read(png_structp png, png_bytep data, std::size_t count)
    {
        auto& unread = *static_cast<std::span<const std::uint8_t>*>(png_get_io_ptr(png));
        if (count > unread.size())
            png_error(png, "truncated");
        std::memcpy(data, unread.data(), count);
        unread = unread.subspan(count);
    }

    /// False when libpng raises an error. It does so by a jump, so `step` must hold nothing with a
    /// destructor.
    template <class Step>
    bool Guarded(Step step)
    {
        if (setjmp(png_jmpbuf(m_png)) != 0)
            return false;
        step();
        return true;
    }

    void BeginDecoding()
    {
        m_unread = m_file.subspan(PngSignatureSize);
        png_set_read_fn(m_png, &m_unread, Read);
        png_set_sig_bytes(m_png, PngSignatureSize);
        png_set_chunk_malloc_max(m_png, MaxHeldChunkSize);
        png_read_info(m_png, m_info);
        if (!IsPlausiblePictureSize(Width(), Height()))
            png_error(m_png, "absurd size");
        png_set_expand(m_png);
        png_set_bgr(m_png);
        m_passes = png_set_interlace_handling(m_png);
        png_read_update_info(m_png, m_info);
    }

    void DecodeRows(std::uint32_t* pixels)
    {
        for (int pass = 0; pass < m_passes; ++pass) {
            for (int y = 0; y < Height(); ++y)
                png_read_row(m_png, pixels ? reinterpret_cast<png_bytep>(pixels + y * Width()) : nullptr,
                             nullptr);
        }
        png_read_end(m_png, m_info);
    }

    std::span<const std::uint8_t> m_file;
    std::span<const std::uint8_t> m_unread;
    png_structp m_png;
    png_infop m_info;
    int m_passes = 0;
};

std::uint32_t Premultiply(std::uint32_t argb)
{
    const std::uint32_t alpha = argb >> 24;
    const auto channel = [=](int shift) { return (argb >> shift & 0xFF) * alpha / OpaqueAlpha << shift; };
    return (OpaqueAlpha - alpha) << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

std::optional<PngImage> LoadPngImage(const std::wstring& path)
{
    const auto file = UnlessOutOfMemory([&] { return ReadPictureFile(path); });
    if (!file)
        return std::nullopt;
    PngReader reader(*file);
    if (!reader.ReadSignature() || !reader.ReadHeader() || !reader.IsEightBitRgba())
        return std::nullopt;

    PngImage image{reader.Width(), reader.Height(), {}};
    image.pixels = UnlessOutOfMemory([&] { return std::vector<std::uint32_t>(image.width * image.height); });
    if (image.pixels.empty() || !reader.ReadPixels(image.pixels.data()))
        return std::nullopt;
    std::ranges::transform(image.pixels, image.pixels.begin(), Premultiply);
    return image;
}

bool IsDamagedPng(std::span<const std::uint8_t> file)
{
    PngReader reader(file);
    return reader.ReadSignature() && !(reader.ReadHeader() && reader.ReadPixels(nullptr));
}

}  // namespace Tarn::Mirel
