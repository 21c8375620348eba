#pragma once

#include <tarn/bases/Export.h>

#include <memory>
#include <string>

namespace Tarn {

/// Reads an XML file in UTF-8 or UTF-16 and walks its elements and attributes. The standard character
/// escapes are resolved; entities that a document declares are not, and nothing outside the file is read.
///
/// Elements and attributes stay valid until the next Load or the reader's end. Every operation takes null
/// for them, and then answers null or 0.
class TARN_BASES_API XmlReader {
public:
    struct Element;
    struct Attribute;

    XmlReader();
    virtual ~XmlReader();
    XmlReader(const XmlReader&) = delete;
    XmlReader& operator=(const XmlReader&) = delete;

    /// 0 for a missing, truncated or malformed file; the reader then holds no document.
    int Load(const std::wstring& path);

    virtual Element* GetRootElement();

    /// Gives the element's name.
    int GetElement(Element* element, std::wstring& name) const;

    /// The first child element and the next sibling element: of any name, or of `name` when it is not null.
    Element* ChildElement(Element* element, const wchar_t* name) const;
    Element* NextElement(Element* element, const wchar_t* name) const;

    /// Attributes come in the order of the file, a repeated one each time.
    Attribute* GetFirstAttribute(Element* element) const;
    Attribute* NextAttribute(Attribute* attribute) const;

    /// The value keeps its white space.
    int GetAttribute(Attribute* attribute, std::wstring& name, std::wstring& value) const;

private:
    struct Document;

    std::unique_ptr<Document> m_document;
};

/// Builds an XML document in memory and saves it. Every operation gives 1, or 0 when it is out of turn.
class TARN_BASES_API XmlWriter {
public:
    XmlWriter();
    virtual ~XmlWriter();
    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

    /// Starts a document in place of the one held. Refuses any encoding but "utf-8" and "utf-16".
    virtual int BeginDocument(const std::string& encoding);

    /// Opens a child of the open element, or the root. Refuses an empty name and a second root.
    int BeginElement(const std::wstring& name);

    /// Sets an attribute of the open element, in decimal.
    int WriteAttribute(const std::wstring& name, int value);

    int EndElement();

    /// Ends the elements that are still open. The document can be saved, but takes nothing more.
    virtual int EndDocument();

    /// Refuses a document without a root. A save that fails leaves an earlier file at `path` whole.
    int Save(const std::wstring& path) const;

    /// Drops the document.
    virtual int Close();

private:
    struct Document;

    std::unique_ptr<Document> m_document;
};

}  // namespace Tarn
