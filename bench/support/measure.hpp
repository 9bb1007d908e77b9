#pragma once

#include <cstddef>
#include <string_view>

#include <benchmark/benchmark.h>

namespace storyrt::bench {

/// How often the program has called `operator new`.
std::size_t allocationCount();

/// The memory that the process holds now.
double residentMegabytes();

/// Sets the counter "allocations" to the mean over many calls of `work`. Call it after the timed loop.
template <class Work>
void countAllocations(benchmark::State& state, Work work, int calls = 100) {
    const std::size_t before = allocationCount();
    for (int call = 0; call < calls; ++call) work();
    const std::size_t made = allocationCount() - before;
    state.counters["allocations"] = static_cast<double>(made) / calls;
}

/// The interpreters that the baselines run under.
inline constexpr std::string_view lua = "lua5.4";
inline constexpr std::string_view luajit = "luajit";

/// The whole body of a benchmark with `Iterations(1)`: runs `baselines/SCRIPT.lua` with the words of `arguments` under
/// the interpreter, and takes the best of the samples that it prints ("sample NANOSECONDS" lines) as the benchmark's
/// time. Any other line "NAME NUMBER" that it prints becomes the counter NAME.
void runLuaBaseline(benchmark::State& state, std::string_view interpreter, std::string_view script,
                    std::string_view arguments = {});

}  // namespace storyrt::bench
