#pragma once

#include <tarn/bases/Xml.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarn::Mirel {

class TableFile;

/// False for null.
bool IsNamed(XmlReader& reader, XmlReader::Element* element, std::wstring_view name);

/// Loads the table's file and gives its root; null when that fails or the root has another name.
XmlReader::Element* LoadRoot(XmlReader& reader, const TableFile& table, std::wstring_view rootName);

/// The elements of that name among `first` and its following siblings.
std::vector<XmlReader::Element*> SiblingsNamed(XmlReader& reader, XmlReader::Element* first,
                                               std::wstring_view name);

std::vector<XmlReader::Element*> ChildrenNamed(XmlReader& reader, XmlReader::Element* parent,
                                               std::wstring_view name);

/// Of a repeated attribute, the last value.
std::optional<std::wstring> FindAttribute(XmlReader& reader, XmlReader::Element* element,
                                          std::wstring_view name);

/// Empty when the attribute is absent.
std::wstring AttributeText(XmlReader& reader, XmlReader::Element* element, std::wstring_view name);

}  // namespace Tarn::Mirel
