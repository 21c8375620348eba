/*
 * Writes PNG files through libpng. WritePng sets the header, has a SampleEncoder turn every pixel
 * into samples, and only then hands palette or colour key and rows to a PngWriter. The pixels are
 * encoded first because the palette is complete only after the last one, yet stands before the
 * image data in the file. Errors from libpng come out as exceptions.
 */
#include "support/PngFile.h"

#include <png.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace Tarn::Testing {
namespace {

/// Turns pixels into the samples of a format: one byte for each up to 8 bits, else two.
class SampleEncoder {
public:
    explicit SampleEncoder(const PngFormat& format) : m_format(format) {}

    const std::vector<Rgba>& Palette() const { return m_palette; }

    // Maps 0..255 onto the range of the bit depth, rounding down. At 4 bits 128 gives 128 * 15 /
    // 255 = 7; at 16 bits it gives 32896, which is 0x8080.
    png_uint_16 Scale(BYTE level) const
    {
        return static_cast<png_uint_16>(level * ((1 << m_format.bitDepth) - 1) / 255);
    }

    void Append(std::vector<png_byte>& row, Rgba pixel)
    {
        // Handled first, since the value of Palette also has the colour bit set and would pass for
        // RGB below.
        if (m_format.type == PngColorType::Palette) {
            row.push_back(PaletteIndex(pixel));
            return;
        }
        const int type = static_cast<int>(m_format.type);
        AppendLevel(row, GetRValue(pixel.color));
        if (type & PNG_COLOR_MASK_COLOR) {
            AppendLevel(row, GetGValue(pixel.color));
            AppendLevel(row, GetBValue(pixel.color));
        }
        if (type & PNG_COLOR_MASK_ALPHA)
            AppendLevel(row, pixel.alpha);
    }

private:
    void AppendLevel(std::vector<png_byte>& row, BYTE level) const
    {
        // Samples of 16 bits are stored with the high byte first.
        if (m_format.bitDepth > 8)
            row.push_back(HIBYTE(Scale(level)));
        row.push_back(LOBYTE(Scale(level)));
    }

    // Finds the pixel by colour and alpha together, or adds it at the end, so entries stand in
    // order of first use. The index has one byte, and PNG allows only as many entries as the bit
    // depth can number.
    png_byte PaletteIndex(Rgba pixel)
    {
        const auto index = std::ranges::find(m_palette, pixel) - m_palette.begin();
        if (index == std::ssize(m_palette))
            m_palette.push_back(pixel);
        return static_cast<png_byte>(index);
    }

    PngFormat m_format;
    std::vector<Rgba> m_palette;
};

// Owns the output stream and the libpng structures. Call SetHeader first and Write last.
class PngWriter {
public:
    explicit PngWriter(const std::filesystem::path& file) : m_out(file, std::ios::binary)
    {
        // The empty flush function is needed: given null, libpng would use its own, which takes
        // the stream pointer for a FILE*.
        png_set_write_fn(m_png, &m_out, Put, [](png_structp) {});
    }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    ~PngWriter() { png_destroy_write_struct(&m_png, &m_info); }

    void SetHeader(int width, int height, const PngFormat& format)
    {
        png_set_IHDR(m_png, m_info, width, height, format.bitDepth, static_cast<int>(format.type),
                     format.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    }

    void SetPalette(const std::vector<Rgba>& palette)
    {
        std::vector<png_color> colors;
        std::vector<png_byte> alphas;
        for (const Rgba& entry : palette) {
            colors.push_back({GetRValue(entry.color), GetGValue(entry.color), GetBValue(entry.color)});
            alphas.push_back(entry.alpha);
        }
        const int count = static_cast<int>(palette.size());
        png_set_PLTE(m_png, m_info, colors.data(), count);
        // Needs at least one entry, which holds because libpng has already refused a header with a
        // zero width or height. An opaque palette gets no transparency chunk.
        if (std::ranges::min(alphas) < 255)
            png_set_tRNS(m_png, m_info, alphas.data(), count, nullptr);
    }

    void SetColorKey(COLORREF key, const SampleEncoder& encoder)
    {
        // Scaled just as the pixels are, or the key would not match them. At 4 bits the levels 119
        // to 135 all become 7, so a key of 128 makes each of them transparent. Red also serves as
        // the grey sample, as in Append.
        const png_uint_16 red = encoder.Scale(GetRValue(key));
        const png_color_16 samples{0, red, encoder.Scale(GetGValue(key)), encoder.Scale(GetBValue(key)), red};
        png_set_tRNS(m_png, m_info, nullptr, 0, &samples);
    }

    void Write(std::vector<std::vector<png_byte>>& rows)
    {
        std::vector<png_bytep> starts(rows.size());
        std::ranges::transform(rows, starts.begin(), [](auto& row) { return row.data(); });
        // libpng keeps this pointer without copying the array, so `starts` must live until the
        // write is done.
        png_set_rows(m_png, m_info, starts.data());
        // The rows hold a whole byte for each small sample; packing squeezes them to 1, 2 or 4
        // bits.
        png_write_png(m_png, m_info, PNG_TRANSFORM_PACKING, nullptr);
        // Put does not check the stream, so a file that could not be opened or written shows up
        // here.
        if (!m_out.flush())
            throw std::runtime_error("Cannot write the PNG file");
    }

private:
    static void Put(png_structp png, png_bytep bytes, std::size_t count)
    {
        static_cast<std::ofstream*>(png_get_io_ptr(png))
            ->write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(count));
    }

    // libpng requires that its error function does not return. This one also takes the warnings,
    // so a warning ends the write too.
    [[noreturn]] static void Fail(png_structp, png_const_charp message) { throw std::runtime_error(message); }

    std::ofstream m_out;
    png_structp m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Fail);
    // Made from m_png, so it must be declared after it.
    png_infop m_info = png_create_info_struct(m_png);
};

}  // namespace

std::filesystem::path WritePng(const std::filesystem::path& file, int width, int height,
                               const PixelFunction& pixelAt, const PngFormat& format)
{
    PngWriter writer(file);
    // Comes before the pixels, so that a bad size or format throws before pixelAt is called.
    writer.SetHeader(width, height, format);

    SampleEncoder encoder(format);
    std::vector<std::vector<png_byte>> rows(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            encoder.Append(rows[y], pixelAt(x, y));
    }

    if (format.type == PngColorType::Palette)
        writer.SetPalette(encoder.Palette());
    if (format.colorKey)
        writer.SetColorKey(*format.colorKey, encoder);
    writer.Write(rows);
    return file;
}

std::filesystem::path WritePng(const std::filesystem::path& file, int width, int height,
                               const std::vector<Rgba>& pixels, const PngFormat& format)
{
    // Pixel (1, 2) at width 4 is number 9. A list that is too short throws; extra entries are
    // ignored.
    return WritePng(
        file, width, height, [&](int x, int y) { return pixels.at(y * width + x); }, format);
}

std::filesystem::path WriteFlatPng(const std::filesystem::path& file, int width, int height, Rgba color,
                                   const PngFormat& format)
{
    return WritePng(
        file, width, height, [color](int, int) { return color; }, format);
}

}  // namespace Tarn::Testing
