/*
 * Defines the reader's destructor, which adds no steps of its own.
 */
#include <tarn/common/TarnXmlReader.h>

namespace Tarn {

TarnXmlReader::~TarnXmlReader() = default;

}  // namespace Tarn
