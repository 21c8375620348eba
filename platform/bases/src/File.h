#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tarn {

/// The bytes of a regular file; nothing when it cannot be read whole, or when the path names a device.
std::optional<std::string> ReadWholeFile(const std::wstring& path);

/// Writes a new file beside `path` and moves it into place, so that a failure leaves the old file whole.
bool WriteWholeFile(const std::wstring& path, std::string_view bytes);

}  // namespace Tarn
