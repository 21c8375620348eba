// The leak checks count the heaps' busy blocks. They must do so on any layout that the system gives a heap's
// regions, also on one that the system's own walk cannot get through.

#include "support/HeapUse.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <future>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace Tarn::Testing {
namespace {

constexpr SIZE_T BlockBytes = 1000;

struct RegionEntry {
    const char* base;
    const char* end;
};

/// The regions that the system's walk names in its first steps, and whether it ended within them.
struct PlainWalk {
    std::vector<RegionEntry> regions;
    bool ended = false;
};

PlainWalk WalkPlainly(HANDLE heap, std::size_t steps)
{
    PlainWalk walk;
    PROCESS_HEAP_ENTRY entry{};
    for (std::size_t step = 0; step < steps; ++step) {
        if (!HeapWalk(heap, &entry)) {
            walk.ended = true;
            break;
        }
        if (entry.wFlags & PROCESS_HEAP_REGION) {
            const RegionEntry region{static_cast<char*>(entry.lpData),
                                     static_cast<char*>(entry.Region.lpLastBlock)};
            if (std::ranges::find(walk.regions, region.base, &RegionEntry::base) == walk.regions.end())
                walk.regions.push_back(region);
        }
    }
    return walk;
}

/// A heap of its own, whose blocks are all of one size.
class GrowingHeap {
public:
    GrowingHeap() = default;
    GrowingHeap(const GrowingHeap&) = delete;
    GrowingHeap& operator=(const GrowingHeap&) = delete;
    ~GrowingHeap()
    {
        if (!m_lockedForEver)
            HeapDestroy(handle);
    }

    /// Allocates until a block lands in a region that the heap has just made, and gives that block.
    void* Grow()
    {
        for (;;) {
            void* block = HeapAlloc(handle, 0, BlockBytes);
            if (!block)
                return nullptr;
            ++blocks;
            MEMORY_BASIC_INFORMATION memory{};
            VirtualQuery(block, &memory, sizeof memory);
            if (m_regions.insert(memory.AllocationBase).second)
                return block;
        }
    }

    void Free(void* block)
    {
        HeapFree(handle, 0, block);
        --blocks;
    }

    /// Measures on a thread of its own, so that a walk that goes round for ever fails the test and does not
    /// hang it. Such a walk holds the heap's lock, so the heap is left as it is then.
    std::optional<HeapUse> MeasureWithin(std::chrono::seconds patience)
    {
        std::promise<HeapUse> promise;
        std::future<HeapUse> measured = promise.get_future();
        std::thread([heap = handle, promise = std::move(promise)]() mutable {
            try {
                promise.set_value(MeasureHeap(heap));
            } catch (...) {
                promise.set_exception(std::current_exception());
            }
        }).detach();
        if (measured.wait_for(patience) == std::future_status::ready)
            return measured.get();
        m_lockedForEver = true;
        return std::nullopt;
    }

    HANDLE handle = HeapCreate(0, 0, 0);
    std::size_t blocks = 0;

private:
    bool m_lockedForEver = false;
    std::set<void*> m_regions{[this] {
        MEMORY_BASIC_INFORMATION memory{};
        VirtualQuery(handle, &memory, sizeof memory);
        return memory.AllocationBase;
    }()};
};

TEST(HeapUseTest, CountsEachBlockOnceWhereANewerRegionEndsWhereAnOlderOneBegins)
{
    // The system's walk never reaches the first block of the older region, the block that made the heap grow.
    // Once freed, that block may be free at the walk, or it may be a block whose free the heap delays: that
    // is what a heap that checks for use after free makes of the one free block of its size that it has.
    enum class FirstBlock { Busy, FreedAlone, FreedAmongHoles };
    for (const FirstBlock firstBlock :
         {FirstBlock::Busy, FirstBlock::FreedAlone, FirstBlock::FreedAmongHoles}) {
        SCOPED_TRACE(firstBlock == FirstBlock::Busy         ? "the first block busy"
                     : firstBlock == FirstBlock::FreedAlone ? "the first block freed, and no other hole"
                                                            : "the first block freed among earlier holes");
        // What a heap holds of its own, measured on another, since measuring leaves holes.
        const HeapUse empty = MeasureHeap(GrowingHeap().handle);
        GrowingHeap heap;
        if (firstBlock == FirstBlock::FreedAmongHoles)
            MeasureHeap(heap.handle);
        const RegionEntry first = WalkPlainly(heap.handle, 1).regions.at(0);

        // The heap grows by regions of the size of its first, twice as large each time. With the range above
        // the first region taken, the first growth lands above it; the second fills it, below the first
        // growth.
        const SIZE_T secondGrowth = 2 * (first.end - first.base);
        void* gap = VirtualAlloc(const_cast<char*>(first.end), secondGrowth, MEM_RESERVE, PAGE_NOACCESS);
        ASSERT_EQ(gap, first.end);
        void* firstOfOlder = heap.Grow();
        VirtualFree(gap, 0, MEM_RELEASE);
        heap.Grow();
        if (firstBlock != FirstBlock::Busy)
            heap.Free(firstOfOlder);

        const PlainWalk plain = WalkPlainly(heap.handle, 10 * heap.blocks);
        ASSERT_EQ(plain.regions.size(), 2U)
            << "The system's walk names the newest two regions, and then goes round";
        EXPECT_EQ(plain.regions[0].base, gap);
        EXPECT_EQ(plain.regions[0].end, plain.regions[1].base);
        EXPECT_FALSE(plain.ended);

        const std::optional<HeapUse> use = heap.MeasureWithin(std::chrono::seconds(20));
        ASSERT_TRUE(use) << "The walk did not end";
        EXPECT_EQ(use->bytes - empty.bytes, heap.blocks * BlockBytes);
        EXPECT_EQ(use->blocks - empty.blocks, heap.blocks);
    }
}

TEST(HeapUseTest, AllHeapsCountTheProcessHeap)
{
    constexpr std::size_t Blocks = 500;
    std::vector<void*> blocks(Blocks);
    const HeapUse before = MeasureAllHeaps();
    for (void*& block : blocks)
        block = HeapAlloc(GetProcessHeap(), 0, 1);
    const HeapUse after = MeasureAllHeaps();
    for (void* block : blocks)
        HeapFree(GetProcessHeap(), 0, block);
    EXPECT_GE(after.blocks - before.blocks, Blocks);
}

TEST(HeapUseTest, TheListOfHeapsIsTheLastAnswer)
{
    // GetProcessHeaps over a list that another thread changes after each question.
    struct Row {
        const char* change;
        std::vector<std::vector<HANDLE>> answers;
    };
    const auto heap = [](std::uintptr_t handle) { return reinterpret_cast<HANDLE>(handle); };
    const std::vector<Row> rows{
        {"a heap made", {{heap(1), heap(2)}, {heap(1), heap(2), heap(3)}}},
        {"a heap destroyed", {{heap(1), heap(2), heap(3)}, {heap(1), heap(3)}}},
        {"a heap made twice", {{heap(1)}, {heap(1), heap(2)}, {heap(1), heap(2), heap(3)}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        std::size_t asked = 0;
        const auto list = [&](DWORD size, HANDLE* heaps) {
            const std::vector<HANDLE>& now = row.answers[std::min(asked++, row.answers.size() - 1)];
            if (now.size() <= size)
                std::ranges::copy(now, heaps);
            return static_cast<DWORD>(now.size());
        };
        EXPECT_THAT(ProcessHeaps(list), testing::ElementsAreArray(row.answers.back()));
    }
}

TEST(HeapUseTest, AHeapThatTheSystemCannotWalkIsReportedNotCountedAsEmpty)
{
    alignas(16) std::array<char, 4096> notAHeap{};
    EXPECT_THAT([&] { MeasureHeap(notAHeap.data()); },
                testing::ThrowsMessage<HeapWalkError>(testing::HasSubstr("stopped with error 6")));
}

}  // namespace
}  // namespace Tarn::Testing
