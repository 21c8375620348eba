#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Tarn::Testing {

/// A fresh folder, removed with all it holds at the end of its scope. Its name is not ASCII, so every test
/// that reads a file from it also shows that such paths work.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& Path() const { return m_path; }
    /// The path of a file in the folder; `c_str()` gives it as wide text.
    std::filesystem::path operator/(std::wstring_view name) const { return m_path / name; }

    /// Writes the content as it stands, makes the sub-folders in `name`, and returns the file's path.
    std::filesystem::path WriteText(std::wstring_view name, std::string_view text) const;
    /// The bytes of a file. Throws when it is missing.
    std::string Read(std::wstring_view name) const;

private:
    std::filesystem::path m_path;
};

}  // namespace Tarn::Testing
