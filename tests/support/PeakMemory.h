#pragma once

#include <windows.h>

#include <psapi.h>

namespace Tarn::Testing {

/// What loading one small picture may add to the peak working set, besides twice the size of its file.
inline constexpr SIZE_T PictureLoadGrowth = 64 << 20;

/// The most memory, in bytes, that this process has held so far. Link psapi.
inline SIZE_T PeakWorkingSet()
{
    PROCESS_MEMORY_COUNTERS counters{};
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    return counters.PeakWorkingSetSize;
}

}  // namespace Tarn::Testing
