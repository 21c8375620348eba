#pragma once

#include <tarn/bases/Export.h>

#include <locale>
#include <string>

namespace Tarn {

/// The folder of the running program, without a trailing backslash.
TARN_BASES_API void GetModuleDir(std::wstring& dir);

/// The wide form of a path. Texts are wide already, so this is a copy.
TARN_BASES_API std::wstring tcs_to_wcs(const std::wstring& text, const std::locale& locale);

/// The 8-bit form of a path: UTF-8 under every locale, so that no script is lost. The ANSI file functions
/// do not take it; open files by their wide path.
TARN_BASES_API std::string tcs_to_mbs(const std::wstring& text, const std::locale& locale);

}  // namespace Tarn
