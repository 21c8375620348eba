#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarn::Mirel {

/// The whole of an image file. Nothing when it cannot be read or is larger than any picture needs; throws
/// std::bad_alloc when memory runs out.
std::optional<std::vector<std::uint8_t>> ReadPictureFile(const std::wstring& path);

}  // namespace Tarn::Mirel
