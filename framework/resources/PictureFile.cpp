#include "framework/resources/PictureFile.h"

#include "framework/resources/PictureSize.h"
#include "framework/resources/PngChecksum.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

namespace Tarn::Mirel {
namespace {

constexpr std::size_t PngSignatureSize = 8;
/// A chunk's length, type and checksum are four bytes each.
constexpr std::size_t Field = 4;
constexpr std::size_t LengthAndType = 2 * Field;
constexpr std::size_t Checksum = Field;
/// How much image data is read before the decoder sees it.
constexpr std::size_t PieceSize = 1 << 16;
constexpr std::uint32_t ImageDataType = PngChunkType("IDAT");

std::uint32_t BigEndian32(const std::uint8_t* bytes)
{
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           bytes[3];
}

/// Reads a file forwards, through a window of its own so that many small parts cost few reads, and passes
/// over parts without reading them.
class ForwardReader {
public:
    ForwardReader(const std::filesystem::path& path, std::uintmax_t size)
        : m_file(path, std::ios::binary), m_left(size)
    {}

    std::uintmax_t Left() const { return m_left; }

    /// False when the file ends first or cannot be read.
    bool Read(std::span<std::uint8_t> bytes)
    {
        if (bytes.size() > m_left)
            return false;
        if (bytes.empty())
            return true;
        m_left -= bytes.size();
        if (bytes.size() <= m_end - m_at) {
            std::memcpy(bytes.data(), m_window.data() + m_at, bytes.size());
            m_at += bytes.size();
            return true;
        }
        const std::size_t buffered = std::min(bytes.size(), m_end - m_at);
        std::memcpy(bytes.data(), m_window.data() + m_at, buffered);
        m_at += buffered;
        bytes = bytes.subspan(buffered);
        if (bytes.size() >= WindowSize)
            return Fetch(bytes) == bytes.size();
        if (bytes.empty())
            return true;
        m_at = 0;
        m_end = Fetch(std::span(m_window).first(
            static_cast<std::size_t>(std::min<std::uintmax_t>(WindowSize, bytes.size() + m_left))));
        if (m_end < bytes.size())
            return false;
        std::memcpy(bytes.data(), m_window.data(), bytes.size());
        m_at = bytes.size();
        return true;
    }

    /// The next bytes, at most a window of them, as they stand in the window until the next call; null when
    /// the file ends first or cannot be read.
    const std::uint8_t* Next(std::size_t count)
    {
        if (count > m_left)
            return nullptr;
        if (count > m_end - m_at) {
            // Keep what is left of the window and fill the rest.
            std::memmove(m_window.data(), m_window.data() + m_at, m_end - m_at);
            m_end -= m_at;
            m_at = 0;
            const std::size_t wanted =
                static_cast<std::size_t>(std::min<std::uintmax_t>(WindowSize - m_end, m_left - m_end));
            m_end += Fetch(std::span(m_window).subspan(m_end, wanted));
            if (count > m_end)
                return nullptr;
        }
        m_left -= count;
        m_at += count;
        return m_window.data() + m_at - count;
    }

    /// Passes over the chunks at the start of the window, as long as each stands there whole and
    /// `drops(type, length)` says so. This is the walk over many small chunks, so it keeps to local
    /// variables.
    template <class Drops>
    void SkipChunksWhile(const Drops& drops)
    {
        const std::uint8_t* const window = m_window.data();
        std::size_t at = m_at;
        while (m_end - at >= LengthAndType) {
            const std::uint32_t length = BigEndian32(window + at);
            const std::uint64_t whole = LengthAndType + std::uint64_t{length} + Checksum;
            if (whole > m_end - at || !drops(BigEndian32(window + at + 4), length))
                break;
            at += static_cast<std::size_t>(whole);
        }
        m_left -= at - m_at;
        m_at = at;
    }

    /// Passes over bytes that the caller knows the file to hold.
    void Skip(std::uintmax_t count)
    {
        m_left -= count;
        const std::size_t buffered = static_cast<std::size_t>(std::min<std::uintmax_t>(count, m_end - m_at));
        m_at += buffered;
        if (count > buffered)
            m_file.seekg(static_cast<std::streamoff>(count - buffered), std::ios::cur);
    }

private:
    static constexpr std::size_t WindowSize = 1 << 16;

    std::size_t Fetch(std::span<std::uint8_t> bytes)
    {
        m_file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
        return static_cast<std::size_t>(m_file.gcount());
    }

    std::ifstream m_file;
    std::uintmax_t m_left;
    std::vector<std::uint8_t> m_window = std::vector<std::uint8_t>(WindowSize);
    std::size_t m_at = 0;
    std::size_t m_end = 0;
};

/// What became of a chunk that decides the pixels.
enum class ChunkReading { Kept, LeftOut, Damaged };

/// Reads the rest of a chunk that libpng holds whole, whose header `bytes` ends with, and gives the chunk to
/// the decoder at once if its checksum fits. Where it does not, libpng would leave out an ancillary chunk,
/// which GDI+ is still given to judge for itself, and refuse a critical one.
ChunkReading ReadHeldChunk(ForwardReader& file, std::vector<std::uint8_t>& bytes, std::uint32_t length,
                           PngDecoder& decoder)
{
    const std::size_t start = bytes.size() - LengthAndType;
    bytes.resize(bytes.size() + length + Checksum);
    const std::span<const std::uint8_t> chunk = std::span(bytes).subspan(start);
    if (!file.Read(std::span(bytes).last(length + Checksum)))
        return ChunkReading::Damaged;
    const std::span<const std::uint8_t> typeAndData = chunk.subspan(Field, Field + length);
    if (PngChecksum(0, typeAndData) == BigEndian32(chunk.last(Checksum).data())) {
        decoder.Push(chunk);
        return ChunkReading::Kept;
    }
    return PixelChunkFilter::IsCritical(BigEndian32(typeAndData.data())) ? ChunkReading::Damaged
                                                                         : ChunkReading::LeftOut;
}

/// Reads the rest of an image data chunk, whose header `bytes` ends with, and gives it to the decoder in
/// pieces, as libpng takes it. What comes after the rows is only checked: no loader is given a file whose
/// image data goes on, so it is not kept. Damaged when the checksum does not fit or the file ends first.
ChunkReading ReadImageData(ForwardReader& file, std::vector<std::uint8_t>& bytes, std::uint32_t length,
                           PngDecoder& decoder)
{
    std::uint32_t checksum = PngChecksum(0, std::span(bytes).last(Field));
    decoder.Push(std::span(bytes).last(LengthAndType));
    std::vector<std::uint8_t> surplus;
    const auto room = [&](std::size_t size) {
        if (decoder.ImageDataGoesOn()) {
            surplus.resize(size);
            return std::span(surplus);
        }
        bytes.resize(bytes.size() + size);
        return std::span(bytes).last(size);
    };
    for (std::size_t left = length; left > 0 && !decoder.HasFailed();) {
        const std::span<std::uint8_t> piece = room(std::min<std::size_t>(left, PieceSize));
        if (!file.Read(piece))
            return ChunkReading::Damaged;
        checksum = PngChecksum(checksum, piece);
        decoder.Push(piece);
        left -= piece.size();
    }
    if (decoder.HasFailed())
        return ChunkReading::Kept;
    const std::span<std::uint8_t> stored = room(Checksum);
    if (!file.Read(stored) || BigEndian32(stored.data()) != checksum)
        return ChunkReading::Damaged;
    decoder.Push(stored);
    return ChunkReading::Kept;
}

/// The chunk types last passed over, so that a run of them costs no question to the filter. A type once
/// dropped stays dropped, and the many small chunks of a file mostly come in runs of one type, or of two in
/// turn (an animation's frames).
class DroppedTypes {
public:
    bool Holds(std::uint32_t type) const { return std::ranges::find(Recent(), type) != Recent().end(); }

    void Add(std::uint32_t type)
    {
        m_types = {type, m_types[0]};
        m_count = std::min(m_count + 1, m_types.size());
    }

private:
    std::span<const std::uint32_t> Recent() const { return std::span(m_types).first(m_count); }

    std::array<std::uint32_t, 2> m_types{};
    std::size_t m_count = 0;
};

/// Reads the chunks after the signature that decide the pixels, whole, and passes over the others. libpng
/// decodes each as it comes, up to the end of the image or until it finds the file damaged. False when a
/// chunk has no proper type, claims more than the file holds or than its kind may, or is critical and
/// damaged.
bool ReadPixelChunks(ForwardReader& file, std::vector<std::uint8_t>& bytes, PngDecoder& decoder)
{
    PixelChunkFilter filter;
    DroppedTypes dropped;
    const auto drops = [&](std::uint32_t type, std::uint32_t) {
        if (dropped.Holds(type))
            return true;
        if (!filter.Drops(type))
            return false;
        dropped.Add(type);
        return true;
    };
    // libpng must see where a run of image data ends, so the chunk after one is never passed over unseen.
    bool afterImageData = false;
    const auto leaveOut = [&] {
        if (afterImageData)
            decoder.PushLeftOut();
        afterImageData = false;
    };
    while (!decoder.HasFailed()) {
        if (!afterImageData)
            file.SkipChunksWhile(drops);
        if (file.Left() < LengthAndType)
            break;
        const std::uint8_t* header = file.Next(LengthAndType);
        if (!header)
            return false;
        const std::uint32_t length = BigEndian32(header);
        const std::uint32_t type = BigEndian32(header + 4);
        if (filter.Refuses(type) || length + Checksum > file.Left())
            return false;
        // Image data after the chunk where it went on past the rows is passed over, as libpng passes over
        // inflating it.
        if (type == ImageDataType && decoder.ImageDataGoesOn()) {
            file.Skip(length + Checksum);
            continue;
        }
        if (filter.Drops(type)) {
            leaveOut();
            file.Skip(length + Checksum);
            continue;
        }
        if (!PixelChunkFilter::MayHold(type, length))
            return false;
        bytes.insert(bytes.end(), header, header + LengthAndType);
        const ChunkReading reading = type == ImageDataType ? ReadImageData(file, bytes, length, decoder)
                                                           : ReadHeldChunk(file, bytes, length, decoder);
        if (reading == ChunkReading::Damaged)
            return false;
        filter.Keep(type);
        if (reading == ChunkReading::LeftOut) {
            leaveOut();
            continue;
        }
        afterImageData = type == ImageDataType;
        if (PixelChunkFilter::IsEnd(type))
            break;
    }
    return true;
}

}  // namespace

std::optional<PictureFile> PictureFile::Read(const std::wstring& path, bool wantPngPicture)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > MaxPictureFileSize)
        return std::nullopt;

    ForwardReader file(path, size);
    PictureFile picture;
    // Room for all: what is not written to takes no memory.
    picture.m_bytes.reserve(size);
    picture.m_bytes.resize(std::min<std::uintmax_t>(size, PngSignatureSize));
    if (!file.Read(picture.m_bytes))
        return std::nullopt;
    picture.m_isPng = IsPngFile(picture.m_bytes);
    if (picture.m_isPng) {
        PngDecoder decoder(wantPngPicture);
        decoder.Push(picture.m_bytes);
        if (ReadPixelChunks(file, picture.m_bytes, decoder))
            picture.m_png = decoder.Finish();
        return picture;
    }
    const std::size_t head = picture.m_bytes.size();
    picture.m_bytes.resize(size);
    if (!file.Read(std::span(picture.m_bytes).subspan(head)))
        return std::nullopt;
    return picture;
}

std::optional<PngImage> PictureFile::TakePngPicture()
{
    return std::exchange(m_png.picture, std::nullopt);
}

std::span<const std::uint8_t> PictureFile::ForGdiplus()
{
    if (!m_isPng)
        return m_bytes;
    return m_png.whole && m_png.endsWithRows ? std::span<const std::uint8_t>(m_bytes)
                                             : std::span<const std::uint8_t>();
}

}  // namespace Tarn::Mirel
