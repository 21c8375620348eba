#pragma once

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
    /// Printed at the end of the line.
    std::string remark;
};

/// Ours divided by the reference, as it is printed.
std::string RatioText(const Result& result);

/// Times the two in turn, so that a change in the machine's load meets both alike. Each runs many times.
Result Compare(const Work& ours, const Work& reference);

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
    Benchmark(std::string name, std::function<Result()> measure);
};

}  // namespace Tarn::Bench
