#include "framework/resources/PictureFile.h"

#include "framework/resources/PictureSize.h"

#include <filesystem>
#include <fstream>

namespace Tarn::Mirel {

std::optional<PictureFile> PictureFile::Read(const std::wstring& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > MaxPictureFileSize)
        return std::nullopt;

    std::vector<std::uint8_t> bytes(size);
    if (!std::ifstream(std::filesystem::path(path), std::ios::binary)
             .read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
        return std::nullopt;
    return PictureFile(std::move(bytes));
}

PictureFile::PictureFile(std::vector<std::uint8_t> bytes)
    : m_bytes(std::move(bytes)), m_isPng(IsPngFile(m_bytes)), m_chunksFit(m_isPng && KeepPixelChunks(m_bytes))
{}

std::optional<PngImage> PictureFile::TakePngPicture()
{
    if (!m_isPng || m_png)
        return std::nullopt;
    return std::move(Png(true).picture);
}

std::span<const std::uint8_t> PictureFile::ForGdiplus()
{
    if (!m_isPng)
        return m_bytes;
    const PngReading& png = Png(false);
    return png.whole && png.endsWithRows ? std::span<const std::uint8_t>(m_bytes)
                                         : std::span<const std::uint8_t>();
}

PngReading& PictureFile::Png(bool wantPicture)
{
    if (!m_png)
        m_png = m_chunksFit ? ReadPng(m_bytes, wantPicture) : PngReading{};
    return *m_png;
}

}  // namespace Tarn::Mirel
