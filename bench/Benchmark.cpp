#include "Benchmark.h"

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <string_view>
#include <vector>

namespace Tarn::Bench {
namespace {

constexpr double TurnSeconds = 0.005;
constexpr double ComparisonSeconds = 1.5;
constexpr int MinimumTurns = 9;

std::multimap<std::string, std::function<Result()>>& Registry()
{
    static std::multimap<std::string, std::function<Result()>> benchmarks;
    return benchmarks;
}

double Now()
{
    LARGE_INTEGER ticks;
    LARGE_INTEGER ticksPerSecond;
    ::QueryPerformanceCounter(&ticks);
    ::QueryPerformanceFrequency(&ticksPerSecond);
    return static_cast<double>(ticks.QuadPart) / static_cast<double>(ticksPerSecond.QuadPart);
}

double TimeOnce(const Work& work)
{
    if (work.prepare)
        work.prepare();
    ::GdiFlush();
    const double start = Now();
    work.run();
    ::GdiFlush();
    return Now() - start;
}

void TakeTurn(const Work& work, std::vector<double>& times)
{
    const double end = Now() + TurnSeconds;
    do {
        times.push_back(TimeOnce(work));
    } while (Now() < end);
}

double Median(std::vector<double> times)
{
    const auto middle = times.begin() + std::ssize(times) / 2;
    std::ranges::nth_element(times, middle);
    return *middle;
}

void Print(const std::string& name, const Result& result)
{
    constexpr double MicrosecondsPerSecond = 1e6;
    std::printf("%s %.3f  ours %.1f us  reference %.1f us%s%s\n", name.c_str(),
                result.oursSeconds / result.referenceSeconds, result.oursSeconds * MicrosecondsPerSecond,
                result.referenceSeconds * MicrosecondsPerSecond, result.remark.empty() ? "" : "  ",
                result.remark.c_str());
    std::fflush(stdout);
}

/// False when no name begins with the prefix.
bool RunAll(std::string_view prefix)
{
    bool found = false;
    for (const auto& [name, measure] : Registry()) {
        if (name.starts_with(prefix)) {
            Print(name, measure());
            found = true;
        }
    }
    return found;
}

}  // namespace

Result Compare(const Work& ours, const Work& reference)
{
    // The first runs fill caches and make buffers.
    TimeOnce(ours);
    TimeOnce(reference);

    std::vector<double> oursTimes;
    std::vector<double> referenceTimes;
    const double end = Now() + ComparisonSeconds;
    for (int turn = 0; turn < MinimumTurns || Now() < end; ++turn) {
        TakeTurn(ours, oursTimes);
        TakeTurn(reference, referenceTimes);
    }
    return {Median(std::move(oursTimes)), Median(std::move(referenceTimes)), {}};
}

int PeakMemoryMegabytes()
{
    constexpr std::size_t Megabyte = 1024 * 1024;
    PROCESS_MEMORY_COUNTERS counters{};
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<int>(counters.PeakWorkingSetSize / Megabyte);
}

Benchmark::Benchmark(std::string name, std::function<Result()> measure)
{
    Registry().emplace(std::move(name), std::move(measure));
}

}  // namespace Tarn::Bench

int main(int argc, char** argv)
{
    const char* prefix = argc > 1 ? argv[1] : "";
    try {
        if (Tarn::Bench::RunAll(prefix))
            return 0;
        std::fprintf(stderr, "No benchmark's name begins with \"%s\".\n", prefix);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The benchmark failed: %s\n", error.what());
    }
    return 1;
}
