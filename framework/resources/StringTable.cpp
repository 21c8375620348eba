#include <mirel/StringTable.h>

#include "framework/resources/XmlWalk.h"

#include <tarn/common/TarnXmlReader.h>

#include <utility>

namespace Tarn::Mirel {

StringTable::StringTable() : TableFile(L"English.xml") {}

StringTable::~StringTable() = default;

int StringTable::Load()
{
    TarnXmlReader reader;
    XmlReader::Element* root = LoadRoot(reader, *this, L"StringTable");
    if (!root)
        return 0;

    std::wstring language = AttributeText(reader, root, L"Language");
    if (!m_languageName.empty() && m_languageName != language)
        return 0;

    m_languageName = std::move(language);
    for (XmlReader::Element* element : ChildrenNamed(reader, root, L"String")) {
        std::wstring id = AttributeText(reader, element, L"Id");
        if (!id.empty())
            m_strings[std::move(id)] = AttributeText(reader, element, L"Value");
    }
    return 1;
}

void StringTable::RemoveAll()
{
    m_strings.clear();
    m_languageName.clear();
}

const wchar_t* StringTable::LoadStringW(const wchar_t* id) const
{
    if (!id)
        return L"";
    const auto found = m_strings.find(std::wstring_view(id));
    return found != m_strings.end() ? found->second.c_str() : id;
}

void StringTable::LoadStringW(const wchar_t* id, std::wstring& text) const
{
    text = LoadStringW(id);
}

}  // namespace Tarn::Mirel
