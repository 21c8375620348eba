/*
 * Builds the bytes of a PNG by hand: raw rows go through a zlib stream, the stream becomes a
 * chunk's data, and the chunks are joined behind the signature. WritePngChunk and ZlibStream both
 * take long runs of zeros in slices of ZeroSlice, so neither ever holds the whole run. ZlibStream
 * keeps one Deflater for the whole stream, because each slice may refer back to bytes before it.
 */
#include "support/PngChunks.h"

#include "support/PngDamage.h"

#include <zlib.h>

#include <ostream>
#include <stdexcept>

namespace Tarn::Testing {
namespace {

/// Deflates or writes zeros in slices of this size. Once the window holds only zeros, each slice compresses
/// to the same bytes.
constexpr std::size_t ZeroSlice = 1 << 20;
// The modulus of both sums in Adler-32, the checksum that ends a zlib stream.
constexpr std::uint32_t AdlerBase = 65521;

// One deflate stream fed over several calls to Put. It is not copied, since two owners would end
// the same zlib state twice.
class Deflater {
public:
    Deflater()
    {
        if (deflateInit(&m_stream, Z_BEST_COMPRESSION) != Z_OK)
            throw std::runtime_error("deflateInit failed");
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    ~Deflater() { deflateEnd(&m_stream); }

    /// The bytes that come out for `input`, flushed to a byte boundary.
    std::string Put(std::string_view input, int flush = Z_SYNC_FLUSH)
    {
        std::string output;
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
        m_stream.avail_in = static_cast<uInt>(input.size());
        char buffer[1 << 16];
        // A full buffer may mean that more output is waiting, so deflate runs again until it
        // leaves room.
        do {
            m_stream.next_out = reinterpret_cast<Bytef*>(buffer);
            m_stream.avail_out = sizeof buffer;
            deflate(&m_stream, flush);
            output.append(buffer, sizeof buffer - m_stream.avail_out);
        } while (m_stream.avail_out == 0);
        return output;
    }

private:
    z_stream m_stream{};
};

// Carries a CRC on over more bytes; starting from 0, type and then data give the CRC of both
// joined.
std::uint32_t Checksum(std::uint32_t checksum, std::string_view bytes)
{
    return static_cast<std::uint32_t>(
        crc32(checksum, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

}  // namespace

std::string PngChunk(std::string_view type, std::string_view data)
{
    // The checksum covers type and data but not the length, and the length counts the data alone:
    // 5 bytes of data make a chunk of 17.
    const std::uint32_t checksum = Checksum(Checksum(0, type), data);
    return BigEndian(static_cast<std::uint32_t>(data.size())) + std::string(type) + std::string(data) +
           BigEndian(checksum);
}

void WritePngChunk(std::ostream& out, std::string_view type, std::string_view head, std::uint64_t zeros)
{
    // The length comes before the data, so it is worked out up front; head and zeros together must
    // fit its 32 bits.
    out << BigEndian(static_cast<std::uint32_t>(head.size() + zeros)) << type << head;
    std::uint32_t checksum = Checksum(Checksum(0, type), head);
    const std::string slice(ZeroSlice, '\0');
    for (std::uint64_t left = zeros; left > 0;) {
        const std::string_view part = std::string_view(slice).substr(
            0, static_cast<std::size_t>(std::min<std::uint64_t>(left, ZeroSlice)));
        out << part;
        checksum = Checksum(checksum, part);
        left -= part.size();
    }
    out << BigEndian(checksum);
}

std::string ZlibStream(std::string_view head, std::uint64_t zeros)
{
    Deflater deflater;
    std::string stream = deflater.Put(head);
    const std::string slice(ZeroSlice, '\0');
    // Deflated for real until two whole slices in a row come out the same; then that repeats.
    std::string last;
    bool repeating = false;
    for (std::uint64_t left = zeros; left > 0;) {
        const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(left, ZeroSlice));
        left -= size;
        // The window holds only zeros here, and each sync flush ends on a byte boundary, so the
        // same bytes can be appended again without feeding the deflater. A shorter last slice is
        // still deflated.
        if (repeating && size == ZeroSlice) {
            stream += last;
            continue;
        }
        std::string bytes = deflater.Put(std::string_view(slice).substr(0, size));
        repeating = bytes == last;
        last = bytes;
        stream += bytes;
    }
    const std::string end = deflater.Put({}, Z_FINISH);
    // The checksum that the deflater wrote covers only what it saw; put the whole stream's in its place.
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const char c : head) {
        low = (low + static_cast<unsigned char>(c)) % AdlerBase;
        high = (high + low) % AdlerBase;
    }
    // A zero byte leaves `low` alone and adds it to `high` once, so all the zeros come to one
    // product. Head "a" and 3 zeros: both sums are 98 after the head, then high = 98 + 3 * 98 =
    // 392.
    high = static_cast<std::uint32_t>((high + zeros % AdlerBase * low) % AdlerBase);
    return stream + end.substr(0, end.size() - 4) + BigEndian(high << 16 | low);
}

std::string StoredZlibStream(std::string_view data)
{
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string stream(size, '\0');
    // `size` goes in as the room there is and comes back as the bytes used, to which the string is
    // then cut.
    compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
              static_cast<uLong>(data.size()), Z_NO_COMPRESSION);
    stream.resize(size);
    return stream;
}

std::string JoinPng(const std::vector<std::string>& chunks)
{
    std::string png = "\x89PNG\r\n\x1A\n";
    for (const std::string& chunk : chunks)
        png += chunk;
    return png;
}

std::string UnfilteredRows(int width, int height, int bytesPerPixel, char fill)
{
    std::string rows;
    // Each row takes 1 + width * bytesPerPixel bytes: two rows of 2 pixels at 3 bytes make 14.
    for (int y = 0; y < height; ++y)
        rows += '\0' + std::string(static_cast<std::size_t>(width) * bytesPerPixel, fill);
    return rows;
}

}  // namespace Tarn::Testing
