#include "framework/resources/UserColorXml.h"

#include "framework/resources/XmlWalk.h"

#include <utility>

namespace Tarn::Mirel {
namespace {

constexpr const wchar_t* RootName = L"Mirel-UserColor";

}  // namespace

XmlReader::Element* UserColorXmlReader::GetRootElement()
{
    Element* root = XmlReader::GetRootElement();
    return IsNamed(*this, root, RootName) ? ChildElement(root, nullptr) : nullptr;
}

int UserColorXmlWriter::EndDocument()
{
    if (std::exchange(m_rootBegun, false))
        EndElement();
    if (std::exchange(m_documentBegun, false))
        XmlWriter::EndDocument();
    return 1;
}

int UserColorXmlWriter::Close()
{
    m_documentBegun = false;
    m_rootBegun = false;
    return XmlWriter::Close();
}

int UserColorXmlWriter::BeginRootDocument()
{
    m_documentBegun = BeginDocument(m_encoding) != 0;
    m_rootBegun = m_documentBegun && BeginElement(RootName);
    return m_rootBegun;
}

}  // namespace Tarn::Mirel
