#pragma once

#include <string>
#include <string_view>

namespace Tarn {

/// Both directions put U+FFFD in the place of an invalid sequence.
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

}  // namespace Tarn
