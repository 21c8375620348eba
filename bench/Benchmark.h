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

/// Times the two in turn, so that a change in the machine's load meets both alike. Each runs many times.
Result Compare(const Work& ours, const Work& reference);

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
