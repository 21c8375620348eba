#include "framework/resources/PictureFile.h"

#include "framework/resources/PictureSize.h"

#include <filesystem>
#include <fstream>

namespace Tarn::Mirel {

std::optional<std::vector<std::uint8_t>> ReadPictureFile(const std::wstring& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > MaxPictureFileSize)
        return std::nullopt;

    std::vector<std::uint8_t> bytes(size);
    if (!std::ifstream(std::filesystem::path(path), std::ios::binary)
             .read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

}  // namespace Tarn::Mirel
