#include <mirel/TableFile.h>

#include <tarn/bases/Path.h>

#include <utility>

namespace Tarn::Mirel {

TableFile::TableFile(std::wstring fileName) : m_fileName(std::move(fileName))
{
    GetModuleDir(m_dir);
}

void TableFile::GetPath(std::wstring& path) const
{
    path = m_dir.empty() ? m_fileName : m_dir + L'\\' + m_fileName;
}

}  // namespace Tarn::Mirel
