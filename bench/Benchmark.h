#pragma once

#include "support/Pixels.h"

#include <functional>
#include <string>

namespace Tarn::Bench {

/// One side of a comparison.
struct Work {
    std::function<void()> run;
    /// Optional. Called before each run, outside the timing.
    std::function<void()> prepare = nullptr;
};

/// Median times of one run.
struct Result {
    double oursSeconds = 0;
    double referenceSeconds = 0;
    /// The best that hand-written code does with the same work; 0 where the benchmark has no such reference.
    double strongestSeconds = 0;
    /// Printed at the end of the line.
    std::string remark;
};

/// Ours divided by the reference, as it is printed.
std::string RatioText(const Result& result);
/// Ours divided by the strongest reference, or "-" for none.
std::string StrongestRatioText(const Result& result);

/// Times the sides in turn, so that a change in the machine's load meets all alike. Each runs many times.
Result Compare(const Work& ours, const Work& reference);
Result Compare(const Work& ours, const Work& reference, const Work& strongest);

/// Throws unless every pixel of the two pictures is the same but for rounding. `whose` names the other side.
void RequireSamePicture(const Testing::Snapshot& ours, const Testing::Snapshot& other,
                        const std::string& whose);

/// The seconds that one run takes.
double TimeOnce(const Work& work);

/// Work whose cost depends on what the process has done before, as that of taking much memory does. So each
/// run gets a process of its own. Define one at namespace scope.
class FreshWork {
public:
    /// `measure` sets its scene up and answers what TimeOnce says. The name is one word.
    FreshWork(std::string name, std::function<double()> measure);

    double TimeInNewProcess() const;

private:
    std::string m_name;
};

Result Compare(const FreshWork& ours, const FreshWork& reference);

/// The most memory that this process has held so far.
int PeakMemoryMegabytes();

/// Adds a benchmark to the program. Define one at namespace scope:
///
///     const Benchmark repaint("clock-repaint", [] {
///         Scene scene;
///         return Compare({[&] { scene.Repaint(); }}, {[&] { scene.RepaintByHand(); }});
///     });
class Benchmark {
public:
    enum class Process {
        Shared,
        /// For a benchmark that reports the memory it takes, which would include what the others left.
        OwnProcess,
    };

    Benchmark(std::string name, std::function<Result()> measure, Process process = Process::Shared);
};

}  // namespace Tarn::Bench
