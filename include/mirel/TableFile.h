#pragma once

#include <mirel/Export.h>

#include <string>

namespace Tarn::Mirel {

/// Where a LanguageTable or a StringTable finds its file. The folder starts as the program's own.
/// Changing the folder or the name reads nothing.
class MIREL_API TableFile {
public:
    void SetDir(const std::wstring& dir) { m_dir = dir; }
    const std::wstring& GetDir() const { return m_dir; }

    void SetFileName(const std::wstring& name) { m_fileName = name; }
    const std::wstring& GetFileName() const { return m_fileName; }

    /// The folder, a backslash and the file name; the file name alone when the folder is empty.
    void GetPath(std::wstring& path) const;

protected:
    explicit TableFile(std::wstring fileName);
    TableFile(const TableFile&) = default;
    TableFile& operator=(const TableFile&) = default;
    ~TableFile() = default;

private:
    std::wstring m_dir;
    std::wstring m_fileName;
};

}  // namespace Tarn::Mirel
