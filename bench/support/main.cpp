// Usage: <program> [--once] [FILTER]. Prints a line for each comparison.
#include "support/compare.h"
#include "support/sandbox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <vector>

namespace ztbench {
namespace {

enum class Unit { Seconds, Bytes };

// One registered comparison. Either function makes a single measurement, in seconds per iteration
// or in bytes, and returns NAN if it failed.
struct Comparison {
    std::string name;
    double limit;
    Unit unit;
    std::function<double()> ours;
    std::function<double()> baseline;
};

constexpr int Rounds = 5;
constexpr double SecondsPerRound = 0.2;

/// Only shows that each comparison runs, without judging it.
bool once = false;

std::vector<Comparison>& comparisons()
{
    // Comparisons are registered by static initialisers in other source files, whose order is not
    // fixed. A local static exists from the first call on, whichever file comes first.
    static std::vector<Comparison> all;
    return all;
}

// Takes the place of the usual console report and keeps the one number that timeOf() needs.
class TimeCollector : public benchmark::BenchmarkReporter {
public:
    /// Not a number when the side reported an error.
    double secondsPerIteration = NAN;

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // timeOf() registers a single benchmark without repetitions, so the first run is the
        // result.
        const Run& run = runs.front();
        if (run.error_occurred)
            std::printf("%s\n", run.error_message.c_str());
        else
            secondsPerIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
    }
};

double timeOf(const Side& side)
{
    // The benchmark library keeps a global list. Without this, the sides measured earlier would
    // run again.
    benchmark::ClearRegisteredBenchmarks();
    auto* const registered = benchmark::RegisterBenchmark("side", side)->UseRealTime();
    if (once)
        registered->Iterations(1);
    else
        registered->MinTime(SecondsPerRound);

    TimeCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    return collector.secondsPerIteration;
}

std::string withUnit(double value, Unit unit)
{
    constexpr const char* names[][4] = {{"ns", "us", "ms", "s"}, {"B", "kB", "MB", "GB"}};
    // Times start from nanoseconds: 0.0025 s becomes 2,500,000 ns, two divisions make it 2.5, and
    // the text is "2.50 ms".
    if (unit == Unit::Seconds)
        value *= 1e9;
    int step = 0;
    // Stops at the last name, so 5000 s stays "5000.00 s". Bytes use the same decimal steps:
    // 8,388,608 prints as "8.39 MB".
    for (; step < 3 && value >= 1000; ++step)
        value /= 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f %s", value, names[static_cast<int>(unit)][step]);
    return text;
}

bool run(const Comparison& comparison)
{
    // The sides take turns, and the best round of each counts: other work on the machine can only
    // ever add to a time.
    const zttest::Sandbox sandbox;
    double ours = INFINITY;
    double baseline = INFINITY;
    // An amount of memory is measured once; repeated rounds are for times.
    const int rounds = once || comparison.unit == Unit::Bytes ? 1 : Rounds;
    for (int round = 0; round < rounds && !std::isnan(ours + baseline); ++round) {
        // The new value must come first. std::min returns its first argument when the comparison
        // is false, as it is with NAN, so a failure is kept and ends the loop. The other way round
        // it would be lost.
        ours = std::min(comparison.ours(), ours);
        baseline = std::min(comparison.baseline(), baseline);
    }

    const bool ran = !std::isnan(ours + baseline);
    // Exactly at the limit still passes: 2.4 ms against 2.0 ms is 1.20.
    const bool passed = ran && (once || ours / baseline <= comparison.limit);
    std::printf("%-44s %12s %12s %7.2f %7.2f%s\n", comparison.name.c_str(),
                withUnit(ours, comparison.unit).c_str(),
                withUnit(baseline, comparison.unit).c_str(), ours / baseline, comparison.limit,
                passed ? "" : (ran ? "  MISSED" : "  FAILED"));
    // Shows the line at once, also when the output is a pipe, since the next comparison can take
    // seconds.
    std::fflush(stdout);
    return passed;
}

} // namespace

bool compare(std::string name, double limit, Side ours, Side baseline)
{
    comparisons().push_back({std::move(name), limit, Unit::Seconds, [=] { return timeOf(ours); },
                             [=] { return timeOf(baseline); }});
    return true;
}

bool compareBytes(std::string name, double limit, std::function<double()> ours,
                  std::function<double()> baseline)
{
    comparisons().push_back(
        {std::move(name), limit, Unit::Bytes, std::move(ours), std::move(baseline)});
    return true;
}

} // namespace ztbench

int main(int argc, char** argv)
{
    // Removes the flags that the benchmark library knows from the arguments, so that the loop
    // below does not take them for a filter.
    benchmark::Initialize(&argc, argv);
    std::regex filter(".");
    for (const std::string argument : std::vector<char*>(argv + 1, argv + argc)) {
        if (argument == "--once")
            ztbench::once = true;
        else
            filter = argument;
    }

    bool allPassed = true;
    for (const auto& comparison : ztbench::comparisons()) {
        if (std::regex_search(comparison.name, filter))
            allPassed &= ztbench::run(comparison);
    }
    return allPassed ? EXIT_SUCCESS : EXIT_FAILURE;
}
