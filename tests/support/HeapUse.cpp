#include "support/HeapUse.h"

#include <cstring>
#include <optional>
#include <sstream>
#include <vector>

namespace Tarn::Testing {
namespace {

// The system's walk goes region by region, the newest first: an entry for the region, then its blocks in the
// order of their addresses, then an entry for the part of it that is not committed. Large blocks, each a
// mapping of its own, come after all regions.
//
// For each entry that it is handed, Wine 8 looks for the region that holds the entry's address, and takes the
// first in its list whose reserved range holds it, the range's end included. So where a newer region ends
// just where an older one begins, the older region's entry is taken for the newer region's end: the walk goes
// on with the region that follows the newer one, comes back to the older region's entry, and goes round for
// ever, holding the heap's lock. This walk sees that the entry after a region's own does not lie in that
// region. It counts the region's first block itself, then hands the system an entry for that block, which
// lies past the region's start and so is found in the right region; the system goes on from there with the
// second block.
//
// What this relies on beyond the documented walk, all of it true of Wine 8:
// - a region's first block starts at Region.lpFirstBlock with a header of eight bytes before its data, the
// last
//   two of which say 0xdead while the heap delays the block's free;
// - HeapValidate finds a free block not valid, and a busy one or one whose free is delayed valid;
// - from an entry that gives no more than a busy block's data and flag, the system goes on with the next
// block.

constexpr std::ptrdiff_t BlockHeader = 8;
constexpr std::ptrdiff_t BlockTypeInHeader = 6;
constexpr WORD DelayedFreeType = 0xdead;
constexpr int MoreDelayedFreesThanAHeapHolds = 4096;

/// A heap that checks for use after free holds its latest freed blocks back and reports them as busy.
void PushOutDelayedFrees(HANDLE heap)
{
    for (int block = 0; block < MoreDelayedFreesThanAHeapHolds; ++block)
        HeapFree(heap, 0, HeapAlloc(heap, 0, 0));
}

/// Keeps other threads from changing the heap while it is walked.
class HeapLockScope {
public:
    explicit HeapLockScope(HANDLE heap) : m_heap(heap) { HeapLock(m_heap); }
    HeapLockScope(const HeapLockScope&) = delete;
    HeapLockScope& operator=(const HeapLockScope&) = delete;
    ~HeapLockScope() { HeapUnlock(m_heap); }

private:
    HANDLE m_heap;
};

struct Region {
    explicit Region(const PROCESS_HEAP_ENTRY& entry)
        : base(static_cast<char*>(entry.lpData)), firstBlock(static_cast<char*>(entry.Region.lpFirstBlock)),
          end(static_cast<char*>(entry.Region.lpLastBlock))
    {}

    bool Holds(const PROCESS_HEAP_ENTRY& entry) const
    {
        const auto* data = static_cast<const char*>(entry.lpData);
        return !(entry.wFlags & PROCESS_HEAP_REGION) && data > base && data <= end;
    }

    char* base;
    char* firstBlock;
    char* end;
};

void Count(const PROCESS_HEAP_ENTRY& entry, HeapUse& use)
{
    if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
        use.bytes += entry.cbData;
        ++use.blocks;
    }
}

/// Counts the region's first block, which the system's walk does not reach, and makes the entry that block's.
void EnterAtFirstBlock(HANDLE heap, const Region& region, PROCESS_HEAP_ENTRY& entry, HeapUse& use)
{
    void* data = region.firstBlock + BlockHeader;
    // A free block is not valid. One whose free the heap delays is, and counts as busy, as the system's walk
    // counts it; after PushOutDelayedFrees it holds no bytes, and asking its size would make the heap warn.
    if (HeapValidate(heap, 0, data)) {
        WORD type = 0;
        std::memcpy(&type, region.firstBlock + BlockTypeInHeader, sizeof type);
        use.bytes += type == DelayedFreeType ? 0 : HeapSize(heap, 0, data);
        ++use.blocks;
    }
    entry = {};
    entry.lpData = data;
    entry.wFlags = PROCESS_HEAP_ENTRY_BUSY;
}

/// Where the walk stopped short.
struct Stop {
    DWORD error;
    const void* region;
};

std::optional<Stop> WalkLocked(HANDLE heap, HeapUse& use)
{
    std::optional<Region> region;
    bool justEntered = false;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry)) {
        if (justEntered && !region->Holds(entry)) {
            // The system took the region's entry for the end of the region below it.
            EnterAtFirstBlock(heap, *region, entry, use);
            justEntered = false;
            continue;
        }
        justEntered = entry.wFlags & PROCESS_HEAP_REGION;
        if (justEntered)
            region.emplace(entry);
        else
            Count(entry, use);
    }
    const DWORD error = GetLastError();
    if (error == ERROR_NO_MORE_ITEMS)
        return std::nullopt;
    return Stop{error, region ? region->base : nullptr};
}

}  // namespace

HeapUse MeasureHeap(HANDLE heap)
{
    PushOutDelayedFrees(heap);
    HeapUse use;
    std::optional<Stop> stop;
    {
        const HeapLockScope lock(heap);
        stop = WalkLocked(heap, use);
    }
    if (!stop)
        return use;
    std::ostringstream text;
    text << "The walk of heap " << heap << " stopped with error " << stop->error;
    if (stop->region)
        text << " in the region at " << stop->region;
    throw HeapWalkError(text.str());
}

std::vector<HANDLE> ProcessHeaps(const HeapLister& list)
{
    std::vector<HANDLE> heaps;
    DWORD count = 0;
    while ((count = list(static_cast<DWORD>(heaps.size()), heaps.data())) > heaps.size())
        heaps.resize(count);
    heaps.resize(count);
    return heaps;
}

HeapUse MeasureAllHeaps()
{
    HeapUse use;
    for (const HANDLE heap : ProcessHeaps())
        use += MeasureHeap(heap);
    return use;
}

}  // namespace Tarn::Testing
