#pragma once

#include <tarn/bases/Xml.h>

#include <string>

namespace Tarn::Mirel {

/// Reads a user-colour file from inside its root.
class UserColorXmlReader : public XmlReader {
public:
    /// The first child of "Mirel-UserColor"; null for a document with another root.
    Element* GetRootElement() override;
};

/// Writes a user-colour file: begins and ends the document together with its root.
class UserColorXmlWriter : public XmlWriter {
public:
    int EndDocument() override;
    int Close() override;
    virtual int BeginRootDocument();

private:
    std::string m_encoding = "utf-8";
    bool m_documentBegun = false;
    bool m_rootBegun = false;
};

}  // namespace Tarn::Mirel
