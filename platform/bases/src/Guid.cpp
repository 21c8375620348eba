/*
 * Fills a Guid with a fresh identifier obtained from COM's CoCreateGuid.
 */
#include <tarn/bases/Guid.h>

#include <objbase.h>

#include <bit>

namespace Tarn {

void Guid::Generate()
{
    GUID fresh{};
    CoCreateGuid(&fresh);
    *this = std::bit_cast<Guid>(fresh);
}

}  // namespace Tarn
