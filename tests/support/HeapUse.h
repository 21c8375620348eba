#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Tarn::Testing {

/// The blocks in use in a heap.
struct HeapUse {
    std::size_t bytes = 0;
    std::size_t blocks = 0;

    HeapUse& operator+=(const HeapUse& other)
    {
        bytes += other.bytes;
        blocks += other.blocks;
        return *this;
    }
};

/// The system's walk of a heap stopped with an error, or went where this walk cannot follow it. The text
/// names the heap and the region.
class HeapWalkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Counts each busy block of the heap once, on every layout of its regions, and allocates nothing while it
/// walks. A heap that checks for use after free holds its latest freed blocks back and reports them as busy:
/// they are pushed out first by blocks of no bytes. Throws HeapWalkError rather than give a count that is
/// short.
HeapUse MeasureHeap(HANDLE heap);

/// What GetProcessHeaps does: fills the buffer when the heaps fit in it, and gives how many there are.
using HeapLister = std::function<DWORD(DWORD size, HANDLE* heaps)>;

/// Every heap of the process. Another thread may make or destroy a heap between two
/// questions, so this asks again until the list fits, and keeps only the handles of the last answer.
std::vector<HANDLE> ProcessHeaps(const HeapLister& list = GetProcessHeaps);

/// The same as MeasureHeap, for every heap of the process.
HeapUse MeasureAllHeaps();

}  // namespace Tarn::Testing
