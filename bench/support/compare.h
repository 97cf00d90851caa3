// A benchmark here is a comparison: the library against the plain way of doing the same work.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace ztbench {

using Side = std::function<void(benchmark::State&)>;

/// Registers a comparison whose ratio, time per iteration of `ours` over that of `baseline`, must
/// not be above `limit`. Each side runs several times, in a sandbox like a test's.
bool compare(std::string name, double limit, Side ours, Side baseline);

/// Registers a comparison of two amounts of memory, which the functions measure in bytes.
bool compareBytes(std::string name, double limit, std::function<double()> ours,
                  std::function<double()> baseline);

/// Fails the comparison unless a step of the measured work has succeeded.
inline void check(benchmark::State& state, bool succeeded)
{
    if (!succeeded)
        state.SkipWithError("A step failed");
}

} // namespace ztbench

#define ZT_JOIN_TOKENS(a, b) a##b
#define ZT_UNIQUE_NAME(line) ZT_JOIN_TOKENS(ztComparison, line)

#define ZT_COMPARE(...) static const bool ZT_UNIQUE_NAME(__LINE__) = ztbench::compare(__VA_ARGS__)
#define ZT_COMPARE_BYTES(...) \
    static const bool ZT_UNIQUE_NAME(__LINE__) = ztbench::compareBytes(__VA_ARGS__)
