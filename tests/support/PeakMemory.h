#pragma once

#include <windows.h>

#include <psapi.h>

namespace Tarn::Testing {

/// What loading one small picture may add to the peak working set, besides twice the size of its file.
inline constexpr SIZE_T PictureLoadGrowth = 64 << 20;

/// This process's memory counters. Link psapi.
inline PROCESS_MEMORY_COUNTERS MemoryCounters()
{
    PROCESS_MEMORY_COUNTERS counters{};
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

/// The most memory, in bytes, that this process has held so far.
inline SIZE_T PeakWorkingSet()
{
    return MemoryCounters().PeakWorkingSetSize;
}

/// How far the peak has risen above an earlier PeakWorkingSet(). The system may report a peak a page lower
/// meanwhile, which is no rise.
inline SIZE_T PeakRiseSince(SIZE_T before)
{
    const SIZE_T peak = PeakWorkingSet();
    return peak > before ? peak - before : 0;
}

/// Holds, written to, as much memory as the working set stands below its peak, so that whatever is taken
/// while it lives raises the peak by as much. Without it, what was freed before hides a cost up to its size.
class PeakBallast {
public:
    PeakBallast()
    {
        const PROCESS_MEMORY_COUNTERS counters = MemoryCounters();
        const SIZE_T size = counters.PeakWorkingSetSize - counters.WorkingSetSize;
        m_bytes = static_cast<char*>(::VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        // A committed page joins the working set once it is written.
        for (SIZE_T at = 0; m_bytes && at < size; at += PageSize)
            m_bytes[at] = 1;
    }
    PeakBallast(const PeakBallast&) = delete;
    PeakBallast& operator=(const PeakBallast&) = delete;
    ~PeakBallast()
    {
        if (m_bytes)
            ::VirtualFree(m_bytes, 0, MEM_RELEASE);
    }

private:
    static constexpr SIZE_T PageSize = 4096;

    char* m_bytes = nullptr;
};

}  // namespace Tarn::Testing
