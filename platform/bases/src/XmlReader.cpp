/*
 * Loads an XML file into a pugixml document and lets callers walk its elements and attributes. The
 * Element and Attribute pointers handed out are pugixml's own internal nodes in disguise, so no
 * wrapper objects are allocated. They belong to the loaded document and die with it, on the next
 * Load or with the reader.
 */
#include <tarn/bases/Xml.h>

#include "File.h"
#include "Utf8.h"

#include <pugixml.hpp>

namespace Tarn {
namespace {

// Parsed as a fragment, text outside the root is kept, so that it can be refused.
constexpr unsigned ParseOptions =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_fragment;

// A null pointer becomes pugixml's null node, which answers with empty names and null neighbours,
// so the walking methods accept null.
pugi::xml_node Unwrap(XmlReader::Element* element)
{
    return pugi::xml_node(reinterpret_cast<pugi::xml_node_struct*>(element));
}

pugi::xml_attribute Unwrap(XmlReader::Attribute* attribute)
{
    return pugi::xml_attribute(reinterpret_cast<pugi::xml_attribute_struct*>(attribute));
}

XmlReader::Attribute* Wrap(pugi::xml_attribute attribute)
{
    return reinterpret_cast<XmlReader::Attribute*>(attribute.internal_object());
}

/// The first fitting element among `node` and its following siblings.
XmlReader::Element* FindElement(pugi::xml_node node, const wchar_t* name)
{
    // A null name accepts any element. Text and other node kinds are passed over.
    while (node && (node.type() != pugi::node_element || (name && FromUtf8(node.name()) != name)))
        node = node.next_sibling();
    return reinterpret_cast<XmlReader::Element*>(node.internal_object());
}

bool IsSingleElement(const pugi::xml_document& xml)
{
    // Text beside the root shows up as a sibling and is refused here. So is an empty file, which
    // the fragment option lets through the parser.
    return xml.first_child().type() == pugi::node_element && !xml.first_child().next_sibling();
}

}  // namespace

struct XmlReader::Document {
    pugi::xml_document xml;
};

XmlReader::XmlReader() = default;
// Defined here because deleting the document needs the complete Document type.
XmlReader::~XmlReader() = default;

int XmlReader::Load(const std::wstring& path)
{
    // Dropped before reading, so a failed load leaves no document rather than the old one.
    m_document.reset();
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes)
        return 0;

    auto document = std::make_unique<Document>();
    // The parser works on its own copy of the buffer, so the bytes may go when this method
    // returns.
    if (!document->xml.load_buffer(bytes->data(), bytes->size(), ParseOptions) ||
        !IsSingleElement(document->xml))
        return 0;
    m_document = std::move(document);
    return 1;
}

XmlReader::Element* XmlReader::GetRootElement()
{
    return m_document ? FindElement(m_document->xml.first_child(), nullptr) : nullptr;
}

int XmlReader::GetElement(Element* element, std::wstring& name) const
{
    name = FromUtf8(Unwrap(element).name());
    return element != nullptr;
}

XmlReader::Element* XmlReader::ChildElement(Element* element, const wchar_t* name) const
{
    return FindElement(Unwrap(element).first_child(), name);
}

XmlReader::Element* XmlReader::NextElement(Element* element, const wchar_t* name) const
{
    // Passing the same name again steps through like-named siblings until null.
    return FindElement(Unwrap(element).next_sibling(), name);
}

XmlReader::Attribute* XmlReader::GetFirstAttribute(Element* element) const
{
    return Wrap(Unwrap(element).first_attribute());
}

XmlReader::Attribute* XmlReader::NextAttribute(Attribute* attribute) const
{
    return Wrap(Unwrap(attribute).next_attribute());
}

int XmlReader::GetAttribute(Attribute* attribute, std::wstring& name, std::wstring& value) const
{
    name = FromUtf8(Unwrap(attribute).name());
    value = FromUtf8(Unwrap(attribute).value());
    // At the end of the attributes both texts are emptied and 0 is returned.
    return attribute != nullptr;
}

}  // namespace Tarn
