/*
 * Finds the directory of the running program and converts its wide text to UTF-8, ignoring the
 * locale.
 */
#include <tarn/bases/Path.h>

#include "Utf8.h"

#include <windows.h>

namespace Tarn {
namespace {

std::wstring ProgramPath()
{
    std::wstring path;
    // A result as long as the buffer means the path was cut, so the buffer doubles until there is
    // room to spare.
    for (DWORD capacity = MAX_PATH;; capacity *= 2) {
        path.resize(capacity);
        path.resize(GetModuleFileNameW(nullptr, path.data(), capacity));
        if (path.size() < capacity)
            return path;
    }
}

}  // namespace

void GetModuleDir(std::wstring& dir)
{
    const std::wstring path = ProgramPath();
    const std::size_t separator = path.rfind(L'\\');
    dir = path.substr(0, separator == std::wstring::npos ? 0 : separator);
}

std::wstring tcs_to_wcs(const std::wstring& text, const std::locale& /*locale*/)
{
    return text;
}

std::string tcs_to_mbs(const std::wstring& text, const std::locale& /*locale*/)
{
    return ToUtf8(text);
}

}  // namespace Tarn
