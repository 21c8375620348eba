#include "Benchmark.h"

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Tarn::Bench {
namespace {

constexpr double TurnSeconds = 0.005;
constexpr double ComparisonSeconds = 1.5;
constexpr int MinimumTurns = 9;
/// Followed by a name, this argument makes the program time one FreshWork and print the seconds.
constexpr const char* FreshWorkOption = "--fresh";

std::multimap<std::string, std::function<Result()>>& Registry()
{
    static std::multimap<std::string, std::function<Result()>> benchmarks;
    return benchmarks;
}

std::map<std::string, std::function<double()>>& FreshRegistry()
{
    static std::map<std::string, std::function<double()>> works;
    return works;
}

double Now()
{
    LARGE_INTEGER ticks;
    LARGE_INTEGER ticksPerSecond;
    ::QueryPerformanceCounter(&ticks);
    ::QueryPerformanceFrequency(&ticksPerSecond);
    return static_cast<double>(ticks.QuadPart) / static_cast<double>(ticksPerSecond.QuadPart);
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
    std::printf("%s %s  ours %.1f us  reference %.1f us%s%s\n", name.c_str(), RatioText(result).c_str(),
                result.oursSeconds * MicrosecondsPerSecond, result.referenceSeconds * MicrosecondsPerSecond,
                result.remark.empty() ? "" : "  ", result.remark.c_str());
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

std::string RatioText(const Result& result)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(3) << result.oursSeconds / result.referenceSeconds;
    return text.str();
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

FreshWork::FreshWork(std::string name, std::function<double()> measure) : m_name(std::move(name))
{
    FreshRegistry().emplace(m_name, std::move(measure));
}

double FreshWork::TimeInNewProcess() const
{
    const std::string command = '"' + std::string(_pgmptr) + "\" " + FreshWorkOption + ' ' + m_name;
    const std::unique_ptr<std::FILE, decltype(&::_pclose)> output(::_popen(command.c_str(), "r"), ::_pclose);
    double seconds = 0;
    if (!output || std::fscanf(output.get(), "%lf", &seconds) != 1)
        throw std::runtime_error(m_name + " gave no time");
    return seconds;
}

Result Compare(const FreshWork& ours, const FreshWork& reference)
{
    std::vector<double> oursTimes;
    std::vector<double> referenceTimes;
    for (int turn = 0; turn < MinimumTurns; ++turn) {
        oursTimes.push_back(ours.TimeInNewProcess());
        referenceTimes.push_back(reference.TimeInNewProcess());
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
        if (argc == 3 && std::string_view(argv[1]) == Tarn::Bench::FreshWorkOption) {
            std::printf("%.9f\n", Tarn::Bench::FreshRegistry().at(argv[2])());
            return 0;
        }
        if (Tarn::Bench::RunAll(prefix))
            return 0;
        std::fprintf(stderr, "No benchmark's name begins with \"%s\".\n", prefix);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The benchmark failed: %s\n", error.what());
    }
    return 1;
}
