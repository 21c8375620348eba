#include "framework/resources/XmlWalk.h"

#include <mirel/TableFile.h>

namespace Tarn::Mirel {

bool IsNamed(XmlReader& reader, XmlReader::Element* element, std::wstring_view name)
{
    std::wstring actual;
    return element && reader.GetElement(element, actual) && actual == name;
}

XmlReader::Element* LoadRoot(XmlReader& reader, const TableFile& table, std::wstring_view rootName)
{
    std::wstring path;
    table.GetPath(path);
    if (!reader.Load(path))
        return nullptr;
    XmlReader::Element* root = reader.GetRootElement();
    return IsNamed(reader, root, rootName) ? root : nullptr;
}

std::vector<XmlReader::Element*> SiblingsNamed(XmlReader& reader, XmlReader::Element* first,
                                               std::wstring_view name)
{
    std::vector<XmlReader::Element*> found;
    for (auto* element = first; element; element = reader.NextElement(element, nullptr)) {
        if (IsNamed(reader, element, name))
            found.push_back(element);
    }
    return found;
}

std::vector<XmlReader::Element*> ChildrenNamed(XmlReader& reader, XmlReader::Element* parent,
                                               std::wstring_view name)
{
    return SiblingsNamed(reader, reader.ChildElement(parent, nullptr), name);
}

std::optional<std::wstring> FindAttribute(XmlReader& reader, XmlReader::Element* element,
                                          std::wstring_view name)
{
    std::optional<std::wstring> found;
    std::wstring key;
    std::wstring value;
    for (auto* attribute = reader.GetFirstAttribute(element); attribute;
         attribute = reader.NextAttribute(attribute)) {
        if (reader.GetAttribute(attribute, key, value) && key == name)
            found = value;
    }
    return found;
}

std::wstring AttributeText(XmlReader& reader, XmlReader::Element* element, std::wstring_view name)
{
    return FindAttribute(reader, element, name).value_or(L"");
}

}  // namespace Tarn::Mirel
