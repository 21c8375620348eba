#include "framework/resources/PngImage.h"

#include "framework/resources/Allocation.h"
#include "framework/resources/Alpha.h"
#include "framework/resources/PictureSize.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <memory>

namespace Tarn::Mirel {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// One pass of libpng over one file.
class PngReader {
public:
    explicit PngReader(const std::wstring& path)
        : m_file(_wfopen(path.c_str(), L"rb")),
          m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning)),
          m_info(png_create_info_struct(m_png))
    {}
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&m_png, &m_info, nullptr); }

    /// The three steps, in this order. Each gives false when the reading ends there.
    bool ReadSignature()
    {
        std::array<png_byte, SignatureSize> signature{};
        return m_file && std::fread(signature.data(), signature.size(), 1, m_file.get()) == 1 &&
               png_sig_cmp(signature.data(), 0, signature.size()) == 0;
    }

    bool ReadHeader()
    {
        return m_info && Guarded([this] { BeginDecoding(); });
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
    static constexpr int SignatureSize = 8;

    // libpng's own handlers would print.
    static void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void OnWarning(png_structp, png_const_charp) {}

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
        png_init_io(m_png, m_file.get());
        png_set_sig_bytes(m_png, SignatureSize);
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

    std::unique_ptr<std::FILE, FileCloser> m_file;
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
    PngReader reader(path);
    if (!reader.ReadSignature() || !reader.ReadHeader() || !reader.IsEightBitRgba())
        return std::nullopt;

    PngImage image{reader.Width(), reader.Height(), {}};
    image.pixels = UnlessOutOfMemory([&] { return std::vector<std::uint32_t>(image.width * image.height); });
    if (image.pixels.empty() || !reader.ReadPixels(image.pixels.data()))
        return std::nullopt;
    std::ranges::transform(image.pixels, image.pixels.begin(), Premultiply);
    return image;
}

bool IsDamagedPng(const std::wstring& path)
{
    PngReader reader(path);
    return reader.ReadSignature() && !(reader.ReadHeader() && reader.ReadPixels(nullptr));
}

}  // namespace Tarn::Mirel
