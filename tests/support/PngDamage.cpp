#include "support/PngDamage.h"

#include <zlib.h>

#include <random>

namespace Tarn::Testing {
namespace {

std::uint32_t ReadBigEndian(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

/// A length that the rest of the file cannot hold: just beyond it, as far as a length may go, or further.
std::uint32_t OverlongLength(std::uint32_t holds, std::mt19937& random)
{
    switch (random() % 5) {
    case 0: return holds + 1;
    case 1: return 0x7FFFFFFF;
    case 2: return 0x80000000;
    case 3: return 0xFFFFFFFF;
    default: return holds + 1 + random() % (0x7FFFFFFF - holds);
    }
}

/// Gives one chunk a length that the rest of the file cannot hold, or puts in a new chunk that claims one.
/// The new chunks are of kinds that a decoder reads into memory whole, and one that it knows nothing of.
void Overclaim(std::string& png, const std::vector<std::size_t>& chunks, std::mt19937& random)
{
    std::size_t chunk = chunks[random() % chunks.size()];
    if (random() % 2 == 0 && chunks.size() > 1) {
        // After the header, or the decoder would not look at it.
        chunk = chunks[1 + random() % (chunks.size() - 1)];
        const char* const types[] = {"tEXt", "zTXt", "iTXt", "iCCP", "sPLT", "prVt"};
        png.insert(chunk, BigEndian(0) + types[random() % std::size(types)] + "Comment" + '\0');
    }
    const auto holds = static_cast<std::uint32_t>(png.size() - chunk - PngChunkOverhead);
    png.replace(chunk, 4, BigEndian(OverlongLength(holds, random)));
}

}  // namespace

std::string BigEndian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::vector<std::size_t> PngChunkStarts(const std::string& png)
{
    std::vector<std::size_t> starts;
    for (std::size_t chunk = PngSignatureSize; chunk + PngChunkOverhead <= png.size();) {
        const std::size_t end = chunk + PngChunkOverhead + ReadBigEndian(png, chunk);
        if (end > png.size())
            break;
        starts.push_back(chunk);
        chunk = end;
    }
    return starts;
}

std::string WithValidChecksums(std::string png)
{
    for (const std::size_t chunk : PngChunkStarts(png)) {
        const std::uint32_t length = ReadBigEndian(png, chunk);
        const auto* typeAndData = reinterpret_cast<const Bytef*>(&png[chunk + 4]);
        png.replace(chunk + 8 + length, 4, BigEndian(crc32(0, typeAndData, length + 4)));
    }
    return png;
}

std::string MutatePng(std::string png, std::uint32_t seed)
{
    std::mt19937 random(seed);
    const std::vector<std::size_t> chunks = PngChunkStarts(png);
    if (random() % 2 == 0 && !chunks.empty()) {
        Overclaim(png, chunks, random);
    } else {
        for (unsigned changes = 1 + random() % 3; changes > 0; --changes)
            png[random() % png.size()] = static_cast<char>(random());
    }
    return random() % 4 == 0 ? png : WithValidChecksums(png);
}

}  // namespace Tarn::Testing
