#pragma once

#include <tarn/bases/Xml.h>
#include <tarn/common/Export.h>

namespace Tarn {

/// The reader of the platform's own XML files. Its root element is the document's.
class TARN_COMMON_API TarnXmlReader : public XmlReader {
public:
    ~TarnXmlReader() override;
};

}  // namespace Tarn
