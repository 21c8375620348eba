#include "framework/resources/PngImage.h"

#include "framework/resources/Allocation.h"
#include "framework/resources/Alpha.h"
#include "framework/resources/PictureSize.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <csetjmp>
#include <cstring>
#include <string_view>
#include <utility>

namespace Tarn::Mirel {
namespace {

constexpr std::size_t PngSignatureSize = 8;
/// The type of an image data chunk as libpng names the chunk that it reads.
constexpr png_uint_32 ImageDataType = PngChunkType("IDAT");

}  // namespace

/// libpng's progressive reader: unlike the other, it stops inflating the image data when the rows are
/// complete.
class PngDecoder::PngReader {
public:
    explicit PngReader(bool wantPicture)
        : m_wantPicture(wantPicture),
          m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning)),
          m_info(png_create_info_struct(m_png)), m_failed(!m_info)
    {
        if (!m_info)
            return;
        png_set_progressive_read_fn(m_png, nullptr, OnHeader, OnRow, OnEnd);
        // The caller checks the checksums, faster than libpng does.
        png_set_crc_action(m_png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&m_png, &m_info, nullptr); }

    void Push(std::span<const std::uint8_t> bytes)
    {
        m_failed = m_failed || !Guarded([&] { Decode(bytes); });
    }

    bool HasFailed() const { return m_failed; }

    bool ImageDataGoesOn() const { return m_dataGoesOn; }

    PngReading Finish()
    {
        PngReading reading;
        reading.whole = !m_failed && RowsComplete() && m_ended;
        reading.endsWithRows = !m_dataGoesOn;
        if (reading.whole && m_pixels) {
            std::ranges::transform(*m_pixels, m_pixels->begin(), Premultiply);
            reading.picture = PngImage{Width(), Height(), std::move(*m_pixels)};
        }
        return reading;
    }

private:
    static PngReader& Of(png_structp png) { return *static_cast<PngReader*>(png_get_error_ptr(png)); }

    // libpng's own handlers would print.
    static void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

    static void OnWarning(png_structp png, png_const_charp)
    {
        PngReader& reader = Of(png);
        // Image data after the last row: more of it than the rows need, or a stream that ends badly.
        if (reader.RowsComplete() && png_get_io_chunk_type(png) == ImageDataType)
            reader.m_dataGoesOn = true;
    }

    static void OnHeader(png_structp png, png_infop) { Of(png).BeginDecoding(); }

    static void OnRow(png_structp png, png_bytep row, png_uint_32 y, int)
    {
        PngReader& reader = Of(png);
        if (reader.m_pixels) {
            std::uint32_t* const start = reader.m_pixels->data() + std::size_t{y} * reader.Width();
            png_progressive_combine_row(png, reinterpret_cast<png_bytep>(start), row);
        }
    }

    static void OnEnd(png_structp png, png_infop) { Of(png).m_ended = true; }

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

    void Decode(std::span<const std::uint8_t> bytes)
    {
        png_process_data(m_png, m_info, const_cast<png_bytep>(bytes.data()), bytes.size());
    }

    /// libpng calls it again for image data that comes after another chunk.
    void BeginDecoding()
    {
        if (m_started)
            return;
        if (!IsPlausiblePictureSize(Width(), Height()))
            png_error(m_png, "absurd size");
        png_set_expand(m_png);
        png_set_bgr(m_png);
        png_set_interlace_handling(m_png);
        png_read_update_info(m_png, m_info);
        m_started = true;
        if (m_wantPicture && IsEightBitRgba() && !AllocatePixels())
            png_error(m_png, "out of memory");
    }

    bool AllocatePixels()
    {
        return UnlessOutOfMemory([this] {
            m_pixels.emplace(static_cast<std::size_t>(Width()) * Height());
            return true;
        });
    }

    bool RowsComplete() const
    {
        if (!m_started)
            return false;
        constexpr png_byte PassCount = 7;
        if (png_get_interlace_type(m_png, m_info) == PNG_INTERLACE_ADAM7)
            return png_get_current_pass_number(m_png) >= PassCount;
        return png_get_current_row_number(m_png) >= png_get_image_height(m_png, m_info);
    }

    int Width() const { return static_cast<int>(png_get_image_width(m_png, m_info)); }
    int Height() const { return static_cast<int>(png_get_image_height(m_png, m_info)); }

    bool IsEightBitRgba() const
    {
        return png_get_color_type(m_png, m_info) == PNG_COLOR_TYPE_RGB_ALPHA &&
               png_get_bit_depth(m_png, m_info) == CHAR_BIT;
    }

    static std::uint32_t Premultiply(std::uint32_t argb)
    {
        const std::uint32_t alpha = argb >> 24;
        const auto channel = [=](int shift) { return (argb >> shift & 0xFF) * alpha / OpaqueAlpha << shift; };
        return (OpaqueAlpha - alpha) << 24 | channel(16) | channel(8) | channel(0);
    }

    bool m_wantPicture;
    png_structp m_png;
    png_infop m_info;
    bool m_failed;
    bool m_started = false;
    bool m_ended = false;
    bool m_dataGoesOn = false;
    /// 8-bit RGBA as 0xAARRGGBB, when the picture is wanted.
    std::optional<std::vector<std::uint32_t>> m_pixels;
};

bool IsPngFile(std::span<const std::uint8_t> file)
{
    return file.size() >= PngSignatureSize && png_sig_cmp(file.data(), 0, PngSignatureSize) == 0;
}

PngDecoder::PngDecoder(bool wantPicture) : m_reader(std::make_unique<PngReader>(wantPicture)) {}

PngDecoder::~PngDecoder() = default;

void PngDecoder::Push(std::span<const std::uint8_t> bytes)
{
    m_reader->Push(bytes);
}

void PngDecoder::PushLeftOut()
{
    // An empty chunk of a type that libpng passes over: length, type, and the checksum of the type alone.
    static const std::array<std::uint8_t, 12> chunk = [] {
        std::array<std::uint8_t, 12> bytes{0, 0, 0, 0, 'l', 'e', 'F', 't'};
        const std::uint32_t checksum = crc32(0, &bytes[4], 4);
        for (std::size_t i = 0; i < 4; ++i)
            bytes[8 + i] = static_cast<std::uint8_t>(checksum >> (24 - 8 * i));
        return bytes;
    }();
    m_reader->Push(chunk);
}

bool PngDecoder::HasFailed() const
{
    return m_reader->HasFailed();
}

bool PngDecoder::ImageDataGoesOn() const
{
    return m_reader->ImageDataGoesOn();
}

PngReading PngDecoder::Finish()
{
    return m_reader->Finish();
}

}  // namespace Tarn::Mirel
