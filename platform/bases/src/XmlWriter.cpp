/*
 * Builds an XML document in memory and saves it to a file in UTF-8 or UTF-16. BeginDocument comes
 * first; after it, BeginElement and EndElement move a cursor down and up the tree, and attributes
 * go to the element under the cursor. A call that does not fit the current state returns 0 and
 * leaves the tree as it was.
 */
#include <tarn/bases/Xml.h>

#include "File.h"
#include "Utf8.h"

#include <pugixml.hpp>

#include <cstring>
#include <sstream>

namespace Tarn {

struct XmlWriter::Document {
    pugi::xml_document xml;
    pugi::xml_node open;  ///< The innermost open element, else the document; null once that has ended.
    bool utf16 = false;

    bool HasOpenElement() const { return open.type() == pugi::node_element; }
};

XmlWriter::XmlWriter() = default;
XmlWriter::~XmlWriter() = default;

int XmlWriter::BeginDocument(const std::string& encoding)
{
    const bool utf16 = _stricmp(encoding.c_str(), "utf-16") == 0;
    // Case does not matter here, but the declaration repeats the caller's spelling.
    if (!utf16 && _stricmp(encoding.c_str(), "utf-8") != 0)
        return 0;

    // Any earlier document is discarded, saved or not.
    m_document = std::make_unique<Document>();
    m_document->utf16 = utf16;
    m_document->open = m_document->xml.root();
    pugi::xml_node declaration = m_document->xml.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value(encoding.c_str());
    return 1;
}

int XmlWriter::BeginElement(const std::wstring& name)
{
    if (!m_document || name.empty())
        return 0;
    // With no element open, a new one would be a second root, which XML forbids.
    if (!m_document->HasOpenElement() && m_document->xml.document_element())
        return 0;

    const pugi::xml_node element = m_document->open.append_child(ToUtf8(name).c_str());
    // After EndDocument the cursor is null, and appending to it gives a null node.
    if (!element)
        return 0;
    m_document->open = element;
    return 1;
}

int XmlWriter::WriteAttribute(const std::wstring& name, int value)
{
    if (!m_document || !m_document->HasOpenElement() || name.empty())
        return 0;

    const std::string key = ToUtf8(name);
    // Writing a name again replaces its value, since an element may not hold an attribute twice.
    pugi::xml_attribute attribute = m_document->open.attribute(key.c_str());
    if (!attribute)
        attribute = m_document->open.append_attribute(key.c_str());
    return attribute.set_value(value);
}

int XmlWriter::EndElement()
{
    if (!m_document || !m_document->HasOpenElement())
        return 0;
    // The root's parent is the document itself, so HasOpenElement turns false once the root ends.
    m_document->open = m_document->open.parent();
    return 1;
}

int XmlWriter::EndDocument()
{
    if (!m_document || !m_document->open)
        return 0;
    m_document->open = {};
    return 1;
}

int XmlWriter::Save(const std::wstring& path) const
{
    // A root element is enough; neither open elements nor a skipped EndDocument prevent saving.
    if (!m_document || !m_document->xml.document_element())
        return 0;

    std::ostringstream bytes;
    if (m_document->utf16)
        m_document->xml.save(bytes, "\t", pugi::format_default | pugi::format_write_bom,
                             pugi::encoding_utf16_le);
    else
        m_document->xml.save(bytes, "\t", pugi::format_default, pugi::encoding_utf8);
    // The file is written after the whole text has been produced without a stream error.
    return bytes && WriteWholeFile(path, bytes.view());
}

int XmlWriter::Close()
{
    m_document.reset();
    return 1;
}

}  // namespace Tarn
