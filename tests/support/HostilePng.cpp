#include "support/HostilePng.h"

#include "support/PngChunks.h"
#include "support/PngDamage.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace Tarn::Testing {
namespace {

constexpr std::uint64_t Megabytes = 1'000'000;

/// libpng holds no chunk larger than this, but for the image data.
constexpr std::uint64_t HeldChunkSize = 8'000'000;

/// libpng keeps text of at most this size from one chunk.
constexpr std::uint64_t HeldTextSize = 7'999'000;

std::string Header(int width, int height, PngAlpha alpha)
{
    const char colorType = alpha == PngAlpha::With ? '\6' : '\2';
    return PngChunk("IHDR", BigEndian(width) + BigEndian(height) + '\x08' + colorType + std::string(3, '\0'));
}

/// A picture whose pixels differ from row to row and column to column.
std::string Rows(int width, int height, PngAlpha alpha)
{
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += '\0';
        for (int x = 0; x < width; ++x) {
            rows += {static_cast<char>(x * 16), static_cast<char>(y * 16), static_cast<char>(x ^ y)};
            if (alpha == PngAlpha::With)
                rows += static_cast<char>(255 - x * y);
        }
    }
    return rows;
}

/// The image data, `surplus` zero bytes longer than the rows need, over `count` IDATs.
std::vector<std::string> ImageData(const std::string& rows, std::uint64_t surplus = 0, int count = 1)
{
    const std::string stream = ZlibStream(rows, surplus);
    std::vector<std::string> chunks;
    const std::size_t part = stream.size() / count + 1;
    for (std::size_t at = 0; at < stream.size(); at += part)
        chunks.push_back(PngChunk("IDAT", std::string_view(stream).substr(at, part)));
    return chunks;
}

std::string Keyword(const std::string& name)
{
    return name + '\0';
}

std::string CompressedText(bool international, std::uint64_t inflatesTo)
{
    const std::string text = ZlibStream("Notes ", inflatesTo);
    if (international)
        return PngChunk("iTXt", Keyword("Comment") + '\1' + '\0' + Keyword("en") + Keyword("Notiz") + text);
    return PngChunk("zTXt", Keyword("Comment") + '\0' + text);
}

struct Picture {
    int width;
    int height;
    PngAlpha alpha;
};

/// A picture with chunks put before its image data and after it; each string may hold several.
HostilePng Build(std::string name, Picture picture, const std::vector<std::string>& before,
                 const std::vector<std::string>& after = {}, std::uint64_t surplus = 0, int dataChunks = 1)
{
    const std::string header = Header(picture.width, picture.height, picture.alpha);
    const std::string rows = Rows(picture.width, picture.height, picture.alpha);
    const std::string end = PngChunk("IEND", "");

    std::vector<std::string> chunks{header};
    chunks.insert(chunks.end(), before.begin(), before.end());
    for (const std::string& data : ImageData(rows, surplus, dataChunks))
        chunks.push_back(data);
    chunks.insert(chunks.end(), after.begin(), after.end());
    chunks.push_back(end);
    return {std::move(name), JoinPng(chunks), JoinPng({header, ImageData(rows).front(), end}), true,
            surplus > 0};
}

/// The same with chunks put before its header.
HostilePng WithLead(HostilePng file, const std::string& lead)
{
    file.bytes.insert(PngSignatureSize, lead);
    return file;
}

/// The chunks one after another.
template <class Make>
std::string Repeated(int count, Make make)
{
    std::string chunks;
    for (int i = 0; i < count; ++i)
        chunks += make(i);
    return chunks;
}

/// The frames of an animation after its first picture, each a sliver of image data of its own.
std::string AnimationFrames(int count)
{
    std::string chunks = PngChunk("acTL", BigEndian(count + 1) + BigEndian(0));
    const std::string sliver = ZlibStream(std::string(2, '\0'));
    std::uint32_t sequence = 0;
    for (int i = 0; i < count; ++i) {
        chunks += PngChunk("fcTL", BigEndian(sequence++) + BigEndian(1) + BigEndian(1) + BigEndian(0) +
                                       BigEndian(0) + std::string(4, '\0') + std::string(2, '\0'));
        chunks += PngChunk("fdAT", BigEndian(sequence++) + sliver);
    }
    return chunks;
}

}  // namespace

std::vector<HostilePng> HostilePngs(PngAlpha alpha)
{
    const Picture small{16, 16, alpha};
    const Picture dot{1, 1, alpha};
    const std::string heldText[] = {CompressedText(false, HeldTextSize), CompressedText(true, HeldTextSize)};
    const auto heldTexts = [&](int count) { return Repeated(count, [&](int i) { return heldText[i % 2]; }); };
    const auto times = [](int count, const std::string& chunk) {
        return Repeated(count, [&](int) { return chunk; });
    };
    const std::string plainTexts = times(60'000, PngChunk("tEXt", Keyword("Title") + "Dot"));
    const std::string palettes =
        times(50'000, PngChunk("sPLT", Keyword("Suggested") + '\x08' + std::string(6, '\x7F')));

    std::vector<HostilePng> files{
        Build("text of 900 MB", small, {CompressedText(false, 900 * Megabytes)}),
        Build("text of 8 GB", small, {CompressedText(true, 8'000 * Megabytes)}),
        Build("100 texts of 8 MB", small, {heldTexts(100)}),
        Build("100 texts of 8 MB after the data", small, {}, {heldTexts(100)}),
        Build("80,000 unknown chunks", small, {times(80'000, PngChunk("unKn", ""))}),
        WithLead(Build("100,000 unknown chunks before the header", small, {}),
                 times(100'000, PngChunk("unKn", ""))),
        Build("60,000 texts", small, {plainTexts}),
        Build("50,000 suggested palettes", small, {palettes}),
        Build("20,000 frames", small, {AnimationFrames(20'000)}),
        Build("data 900 MB over", dot, {}, {}, 900 * Megabytes),
        Build("data 2 GB over in 1,000 chunks", dot, {}, {}, 2'000 * Megabytes, 1'000),
    };
    HostilePng unended = Build("100 texts of 8 MB without an end", small, {heldTexts(100)});
    unended.bytes.resize(unended.bytes.size() - PngChunkOverhead);
    unended.complete = false;
    files.push_back(std::move(unended));
    return files;
}

std::vector<HostilePng> LargeChunkPngs(PngAlpha alpha)
{
    const Picture small{16, 16, alpha};
    const std::string story(9'000'000 - Keyword("Story").size(), 'x');
    return {
        Build("a text of 9,000,000 bytes", small, {PngChunk("tEXt", Keyword("Story") + story)}),
        Build("a private chunk of 9,000,000 bytes", small, {PngChunk("prVt", std::string(9'000'000, '\1'))}),
    };
}

namespace {

HostilePng WithLongChunk(std::string name, PngAlpha alpha, const char* type, std::uint64_t size)
{
    const Picture small{16, 16, alpha};
    const std::string chunk = PngChunk(type, std::string(size, '\x40'));
    const bool isEnd = std::string_view(type) == "IEND";
    HostilePng file =
        isEnd ? Build(std::move(name), small, {}, {chunk}) : Build(std::move(name), small, {chunk});
    // The long end stands in the place of the empty one.
    if (isEnd)
        file.bytes.resize(file.bytes.size() - PngChunkOverhead);
    file.complete = size <= HeldChunkSize;
    return file;
}

}  // namespace

HostilePng LongTransparencyPng(PngAlpha alpha, std::uint64_t size)
{
    return WithLongChunk("a transparency of " + std::to_string(size) + " bytes", alpha, "tRNS", size);
}

std::vector<HostilePng> OverlongChunkPngs(PngAlpha alpha)
{
    const auto overlong = [&](std::string name, const char* type, std::uint64_t size) {
        return WithLongChunk(std::move(name), alpha, type, size);
    };
    return {LongTransparencyPng(alpha, HeldChunkSize),
            LongTransparencyPng(alpha, HeldChunkSize + 1),
            overlong("a transparency of 16 MB", "tRNS", 16 * Megabytes),
            overlong("a transparency of 32 MB", "tRNS", 32 * Megabytes),
            overlong("a palette of 24 MB", "PLTE", 24 * Megabytes),
            overlong("an end that holds 24 MB", "IEND", 24 * Megabytes)};
}

std::string WriteZeroPaddedPng(const std::filesystem::path& path, PngAlpha alpha, std::uint64_t zeros)
{
    const std::string header = Header(16, 16, alpha);
    const std::string stream = ZlibStream(Rows(16, 16, alpha));
    const std::string end = PngChunk("IEND", "");
    std::ofstream out(path, std::ios::binary);
    out << JoinPng({header});
    WritePngChunk(out, "IDAT", stream, zeros);
    if (!(out << end << std::flush))
        throw std::runtime_error("Cannot write " + path.string());
    return JoinPng({header, PngChunk("IDAT", stream), end});
}

}  // namespace Tarn::Testing
