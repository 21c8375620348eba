/*
 * Makes a new folder under the system's temporary one, and reads and writes files in it byte for
 * byte.
 */
#include "support/TempDir.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Tarn::Testing {

namespace fs = std::filesystem;

TempDir::TempDir()
{
    const std::wstring stem = L"mirel-\u00E9\u0416\u65E5-" + std::to_wstring(GetCurrentProcessId()) + L"-";
    int number = 0;
    // create_directory returns false for a folder that is already there, so the next number is
    // tried; other failures throw.
    do {
        m_path = fs::temp_directory_path() / (stem + std::to_wstring(number++));
    } while (!fs::create_directory(m_path));
}

TempDir::~TempDir()
{
    // With an error code remove_all does not throw for a file it cannot delete, which a destructor
    // must not do.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

fs::path TempDir::WriteText(std::wstring_view name, std::string_view text) const
{
    fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushed here so that a failed write is noticed before the path is returned.
    if (!(out << text << std::flush))
        throw std::runtime_error("Cannot write " + file.string());
    return file;
}

std::string TempDir::Read(std::wstring_view name) const
{
    const fs::path file = *this / name;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("Cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace Tarn::Testing
