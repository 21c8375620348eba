#include "soak/Levels.h"

#include "support/GdiLeakCheck.h"
#include "support/HeapUse.h"
#include "support/StaticControlRecords.h"

#include <windows.h>

#include <malloc.h>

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

}  // namespace

Levels Levels::Now(const StaticControlRecords& staticRecords)
{
    Levels levels{CountGdiObjectsWithFullCache()};
    const auto ownHeap = reinterpret_cast<HANDLE>(_get_heap_handle());
    const auto bytesOf = [&](HANDLE heap) -> long long& {
        return heap == ownHeap ? levels.ownBytes : levels.systemBytes;
    };
    for (const HANDLE heap : ProcessHeaps())
        bytesOf(heap) += static_cast<long long>(MeasureHeap(heap).bytes);
    // After the walks, which pushed out the frees that the heaps delay.
    bytesOf(GetProcessHeap()) -= static_cast<long long>(staticRecords.Kept().bytes);
    return levels;
}

std::ostream& operator<<(std::ostream& out, const Levels& levels)
{
    return out << levels.gdiObjects << " GDI objects, " << levels.ownBytes << " bytes of our own, "
               << levels.systemBytes << " bytes of the system's";
}

}  // namespace Tarn::Testing
