/*
 * Converts text between UTF-16 and UTF-8 with the Windows conversion calls.
 */
#include "Utf8.h"

#include <windows.h>

namespace Tarn {

std::string ToUtf8(std::wstring_view text)
{
    const auto convert = [text](char* out, int capacity) {
        return WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out, capacity,
                                   nullptr, nullptr);
    };
    // The first call just measures. The length is passed explicitly, so no terminator is counted.
    const int length = convert(nullptr, 0);
    std::string result(length, '\0');
    convert(result.data(), length);
    return result;
}

std::wstring FromUtf8(std::string_view text)
{
    // A text never has more UTF-16 units than UTF-8 bytes.
    const int capacity = static_cast<int>(text.size());
    std::wstring result(capacity, L'\0');
    // Shrinks to the units written; "é" takes two bytes but one unit.
    result.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), capacity, result.data(), capacity));
    return result;
}

}  // namespace Tarn
