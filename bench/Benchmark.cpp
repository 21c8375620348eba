/*
 * Times pieces of work against each other and prints a line for each benchmark that succeeds.
 * Objects defined at namespace scope enter their functions in two registries, and main then runs
 * either the benchmarks whose names match a prefix or, given an option and a name, a single job
 * whose outcome it prints for a parent process. The parent starts this same program again and
 * reads the first line of its output, so the functions that print and those that read must agree
 * on the format.
 */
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
// Matters when runs are slow: if one round of the sides takes 0.5 s, the 1.5 s are over after
// three rounds, yet nine are made.
constexpr int MinimumTurns = 9;
/// Each side of a comparison of FreshWork runs in this many processes.
constexpr int FreshProcesses = 21;
/// Pictures of the two sides may differ this much in each colour channel, for blends round differently.
constexpr int Rounding = 3;
/// Followed by a name, this argument makes the program time one FreshWork and print the seconds.
constexpr const char* FreshWorkOption = "--fresh";
/// Followed by a name, this argument makes the program run one benchmark and print its Result.
constexpr const char* OwnProcessOption = "--alone";

struct Entry {
    std::function<Result()> measure;
    Benchmark::Process process;
};

// The static local is built at the first call, so a Benchmark in another source file can register
// itself in whatever order the globals of the files are initialised.
std::multimap<std::string, Entry>& Registry()
{
    static std::multimap<std::string, Entry> benchmarks;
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

// Runs the work at least once, however long it takes, so a side gets a time from each of its
// turns. Preparation uses up the 5 ms too, though it is not part of the times.
void TakeTurn(const Work& work, std::vector<double>& times)
{
    const double end = Now() + TurnSeconds;
    do {
        times.push_back(TimeOnce(work));
    } while (Now() < end);
}

// Takes its own copy because nth_element reorders it. There must be at least one time. Of an even
// count it answers the upper of the two in the middle: 1, 2, 3, 4 give 3.
double Median(std::vector<double> times)
{
    const auto middle = times.begin() + std::ssize(times) / 2;
    std::ranges::nth_element(times, middle);
    return *middle;
}

/// The median time of each side.
std::vector<double> CompareAll(const std::vector<const Work*>& sides)
{
    // The first runs fill caches and make buffers.
    for (const Work* side : sides)
        TimeOnce(*side);

    // The times of a side are pooled over its turns. The medians keep the order of the sides, and
    // both callers pick them by index.
    std::vector<std::vector<double>> times(sides.size());
    const double end = Now() + ComparisonSeconds;
    for (int turn = 0; turn < MinimumTurns || Now() < end; ++turn) {
        for (std::size_t side = 0; side < sides.size(); ++side)
            TakeTurn(*sides[side], times[side]);
    }
    std::vector<double> medians;
    for (std::vector<double>& sideTimes : times)
        medians.push_back(Median(std::move(sideTimes)));
    return medians;
}

std::string Ratio(double ours, double theirs)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(3) << ours / theirs;
    return text.str();
}

/// The first line that this program prints when it is run with the option and the name.
std::string RunInNewProcess(const char* option, const std::string& name)
{
    // The path is quoted because it may hold spaces. The name is not, so it must be one word: main
    // takes up an option only when exactly two arguments follow the program.
    const std::string command = '"' + std::string(_pgmptr) + "\" " + option + ' ' + name;
    // The deleter runs only for a pipe that opened. _pclose waits for the child to end, so one
    // child is gone before the next is timed.
    const std::unique_ptr<std::FILE, decltype(&::_pclose)> output(::_popen(command.c_str(), "r"), ::_pclose);
    std::string line;
    for (int c = 0; output && (c = std::fgetc(output.get())) != EOF && c != '\n';)
        line += static_cast<char>(c);
    // A child whose work throws reports that on stderr and exits without printing a result, which
    // shows here as an empty line. The exit code is not looked at.
    if (line.empty())
        throw std::runtime_error(name + " printed nothing");
    return line;
}

// The remark stands last because it may hold spaces. It must not hold a line break, since the
// parent reads one line only.
void PrintResult(std::FILE* out, const Result& result)
{
    std::fprintf(out, "%.9f %.9f %.9f %s\n", result.oursSeconds, result.referenceSeconds,
                 result.strongestSeconds, result.remark.c_str());
    std::fflush(out);
}

Result ReadResult(const std::string& line)
{
    Result result;
    std::istringstream in(line);
    in >> result.oursSeconds >> result.referenceSeconds >> result.strongestSeconds >> std::ws;
    // Without a remark the line still ends in a space after the third number. Skipping that space
    // reaches the end without failing the stream, so only missing or malformed numbers throw, and
    // the remark stays empty.
    if (!in)
        throw std::runtime_error("a benchmark of its own process printed \"" + line + '"');
    std::getline(in, result.remark);
    return result;
}

void Print(const std::string& name, const Result& result)
{
    constexpr double MicrosecondsPerSecond = 1e6;
    std::printf("%s %s %s  ours %.1f us  reference %.1f us", name.c_str(), RatioText(result).c_str(),
                StrongestRatioText(result).c_str(), result.oursSeconds * MicrosecondsPerSecond,
                result.referenceSeconds * MicrosecondsPerSecond);
    if (result.strongestSeconds > 0)
        std::printf("  strongest %.1f us", result.strongestSeconds * MicrosecondsPerSecond);
    std::printf("%s%s\n", result.remark.empty() ? "" : "  ", result.remark.c_str());
    std::fflush(stdout);
}

/// 0 when every benchmark whose name begins with the prefix ran and passed its checks.
int RunAll(std::string_view prefix)
{
    bool found = false;
    bool failed = false;
    for (const auto& [name, entry] : Registry()) {
        if (!name.starts_with(prefix))
            continue;
        found = true;
        // Caught inside the loop, so that one failing benchmark does not keep the later ones from
        // running.
        try {
            Print(name, entry.process == Benchmark::Process::OwnProcess
                            ? ReadResult(RunInNewProcess(OwnProcessOption, name))
                            : entry.measure());
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s failed: %s\n", name.c_str(), error.what());
            failed = true;
        }
    }
    if (!found)
        std::fprintf(stderr, "No benchmark's name begins with \"%.*s\".\n", static_cast<int>(prefix.size()),
                     prefix.data());
    return found && !failed ? 0 : 1;
}

int RunInThisProcess(std::string_view option, const std::string& name)
{
    if (option == FreshWorkOption) {
        // An unknown name makes at() throw, and main turns that into an exit code of 1.
        std::printf("%.9f\n", FreshRegistry().at(name)());
        return 0;
    }
    const auto entry = Registry().find(name);
    if (option != OwnProcessOption || entry == Registry().end())
        throw std::runtime_error("there is nothing to run by the name " + name);
    PrintResult(stdout, entry->second.measure());
    return 0;
}

}  // namespace

std::string RatioText(const Result& result)
{
    return Ratio(result.oursSeconds, result.referenceSeconds);
}

std::string StrongestRatioText(const Result& result)
{
    return result.strongestSeconds > 0 ? Ratio(result.oursSeconds, result.strongestSeconds) : "-";
}

// GDI may hold drawing calls back in a batch. The flush before the clock starts keeps earlier
// calls out of the time, and the one after the run charges the work for its own.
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
    const std::vector<double> medians = CompareAll({&ours, &reference});
    return {medians[0], medians[1], 0, {}};
}

Result Compare(const Work& ours, const Work& reference, const Work& strongest)
{
    const std::vector<double> medians = CompareAll({&ours, &reference, &strongest});
    return {medians[0], medians[1], medians[2], {}};
}

void RequireSamePicture(const Testing::Snapshot& ours, const Testing::Snapshot& other,
                        const std::string& whose)
{
    if (ours.Width() != other.Width() || ours.Height() != other.Height())
        throw std::runtime_error("ours and " + whose + " drew pictures of different sizes");
    const int count = ours.CountDifferent(other, Rounding);
    if (count == 0)
        return;

    std::ostringstream message;
    message << "ours and " << whose << " differ in " << count << " of " << ours.Width() * ours.Height()
            << " pixels, by up to " << ours.Distance(other) << std::hex << std::setfill('0');
    // Goes row by row, so the pixel reported is the leftmost of the topmost row that differs.
    for (POINT at{0, 0}; at.y < ours.Height(); ++at.y) {
        for (at.x = 0; at.x < ours.Width(); ++at.x) {
            if (Testing::ColorDistance(ours.At(at), other.At(at)) > Rounding) {
                // Coordinates are decimal and colours hexadecimal. The width holds for one value
                // only, so it is set again for the second colour.
                message << "; the first at (" << std::dec << at.x << ", " << at.y << ") is " << std::hex
                        << std::setw(6) << ours.At(at) << " against " << std::setw(6) << other.At(at);
                throw std::runtime_error(message.str());
            }
        }
    }
}

// The new process looks the work up in a registry of its own, filled by the same global
// definitions; a FreshWork made inside a function would be absent there. Names must differ, for
// emplace keeps the first of two alike.
FreshWork::FreshWork(std::string name, std::function<double()> measure) : m_name(std::move(name))
{
    FreshRegistry().emplace(m_name, std::move(measure));
}

double FreshWork::TimeInNewProcess() const
{
    const std::string line = RunInNewProcess(FreshWorkOption, m_name);
    double seconds = 0;
    if (std::sscanf(line.c_str(), "%lf", &seconds) != 1)
        throw std::runtime_error(m_name + " gave no time");
    return seconds;
}

Result Compare(const FreshWork& ours, const FreshWork& reference)
{
    std::vector<double> oursTimes;
    std::vector<double> referenceTimes;
    // The sides alternate, so a slow spell of the machine falls on both. With 21 times each, the
    // median is the eleventh smallest.
    for (int turn = 0; turn < FreshProcesses; ++turn) {
        oursTimes.push_back(ours.TimeInNewProcess());
        referenceTimes.push_back(reference.TimeInNewProcess());
    }
    return {Median(std::move(oursTimes)), Median(std::move(referenceTimes)), 0, {}};
}

int PeakMemoryMegabytes()
{
    constexpr std::size_t Megabyte = 1024 * 1024;
    PROCESS_MEMORY_COUNTERS counters{};
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    // Whole megabytes, rounded down: a peak of 25.9 gives 25.
    return static_cast<int>(counters.PeakWorkingSetSize / Megabyte);
}

Benchmark::Benchmark(std::string name, std::function<Result()> measure, Process process)
{
    Registry().emplace(std::move(name), Entry{std::move(measure), process});
}

}  // namespace Tarn::Bench

int main(int argc, char** argv)
{
    try {
        // "--alone motion-repaint" is the call of a parent process, while "motion" alone is a
        // prefix. No argument gives the empty prefix, which every name begins with.
        if (argc == 3 && argv[1][0] == '-')
            return Tarn::Bench::RunInThisProcess(argv[1], argv[2]);
        return Tarn::Bench::RunAll(argc > 1 ? argv[1] : "");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The benchmark failed: %s\n", error.what());
    }
    return 1;
}
