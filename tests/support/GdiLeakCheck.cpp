#include "support/GdiLeakCheck.h"

#include <windows.h>

#include <bit>
#include <cstdint>

namespace Tarn::Testing {

int CountGdiObjects()
{
    if (const DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return static_cast<int>(reported);

    // Wine always reports 0, but it answers for a handle that is only an index into its table.
    constexpr std::uintptr_t HandleTableSize = 0x10000;
    int count = 0;
    for (std::uintptr_t index = 0; index < HandleTableSize; ++index) {
        if (GetObjectType(std::bit_cast<HGDIOBJ>(index)) != 0)
            ++count;
    }
    return count;
}

int GdiObjectsLeakedBy(const std::function<void()>& action, int runs)
{
    action();
    const GdiLeakCheck check;
    for (int run = 0; run < runs; ++run)
        action();
    return check.Leaked();
}

}  // namespace Tarn::Testing
