#include "soak/Levels.h"

#include "support/GdiLeakCheck.h"

#include <windows.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace Tarn::Testing {
namespace {

/// The system lends device contexts from a cache, which grows with the most that were ever in use at once.
int CountGdiObjectsWithFullCache()
{
    std::vector<HDC> borrowed(128);
    std::ranges::generate(borrowed, [] { return GetDC(nullptr); });
    const int count = CountGdiObjects();
    for (const HDC dc : borrowed)
        ReleaseDC(nullptr, dc);
    return count;
}

/// A poisoned heap holds its last freed blocks back and reports them as in use. Empty ones take their place.
void FlushQuarantine(HANDLE heap)
{
    constexpr int MoreThanItHolds = 4096;
    for (int block = 0; block < MoreThanItHolds; ++block)
        HeapFree(heap, 0, HeapAlloc(heap, 0, 0));
}

}  // namespace

Levels Levels::Now()
{
    Levels levels{CountGdiObjectsWithFullCache()};
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
    for (const HANDLE heap : heaps) {
        FlushQuarantine(heap);
        long long bytes = 0;
        bool holdsThisList = false;
        HeapLock(heap);  // The system's threads must not free the block on which the walk stands.
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
            holdsThisList |= entry.lpData == heaps.data();
        }
        HeapUnlock(heap);
        (holdsThisList ? levels.ownBytes : levels.systemBytes) += bytes;
    }
    return levels;
}

std::ostream& operator<<(std::ostream& out, const Levels& levels)
{
    return out << levels.gdiObjects << " GDI objects, " << levels.ownBytes << " bytes of our own, "
               << levels.systemBytes << " bytes of the system's";
}

}  // namespace Tarn::Testing
