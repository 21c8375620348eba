/*
 * Reads the languages of an XML table into a list, and finds them by position or, through an index
 * of pointers into that list, by name. Each load starts from an empty table, so a failed one
 * leaves nothing behind.
 */
#include <mirel/LanguageTable.h>

#include "framework/resources/XmlWalk.h"

#include <tarn/common/TarnXmlReader.h>

#include <algorithm>

namespace Tarn::Mirel {
namespace {

/// Windows drops dots and spaces from the end of a name, so ".. " counts as "..".
bool IsParentStep(std::wstring_view step)
{
    return step.starts_with(L"..") && step.find_first_not_of(L". ") == std::wstring_view::npos;
}

bool StaysInFolder(std::wstring_view fileName)
{
    if (fileName.starts_with(L'\\') || fileName.starts_with(L'/') ||
        fileName.find(L':') != std::wstring_view::npos)
        return false;
    // Each step between separators is tested alone: "a/../b" gives "a" and then "..", which
    // refuses the name. After the last separator the search finds nothing, and the minimum turns
    // that into the end of the text.
    for (std::size_t begin = 0; begin < fileName.size();) {
        const std::size_t end = std::min(fileName.find_first_of(L"\\/", begin), fileName.size());
        if (IsParentStep(fileName.substr(begin, end - begin)))
            return false;
        begin = end + 1;
    }
    return true;
}

}  // namespace

LanguageTable::LanguageTable() : TableFile(L"LanguageTable.xml") {}

LanguageTable::~LanguageTable() = default;

int LanguageTable::Load()
{
    RemoveAll();
    TarnXmlReader reader;
    XmlReader::Element* root = LoadRoot(reader, *this, L"LanguageTable");
    if (!root)
        return 0;

    for (XmlReader::Element* element : ChildrenNamed(reader, root, L"Language")) {
        Desc& language = m_languages.emplace_back();
        language.Name = AttributeText(reader, element, L"Name");
        language.FileName = AttributeText(reader, element, L"FileName");
        // The language stays listed, only without a file name.
        if (!StaysInFolder(language.FileName))
            language.FileName.clear();
        // Of two languages with one name, the later is found by name; both keep their position.
        m_index[language.Name] = &language;
    }
    return 1;
}

std::uint64_t LanguageTable::GetLanguageCount() const
{
    return m_languages.size();
}

LanguageTable::Desc* LanguageTable::GetLanguageDesc(std::uint64_t index)
{
    return index < m_languages.size() ? &m_languages[index] : nullptr;
}

LanguageTable::Desc* LanguageTable::GetLanguageDesc(const std::wstring& name)
{
    const auto found = m_index.find(name);
    return found != m_index.end() ? found->second : nullptr;
}

void LanguageTable::RemoveAll()
{
    // The index points into the list, so it is emptied first.
    m_index.clear();
    m_languages.clear();
}

}  // namespace Tarn::Mirel
