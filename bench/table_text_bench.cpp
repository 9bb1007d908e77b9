#include "storyrt/foundation/table.hpp"

#include <benchmark/benchmark.h>

#include "storyrt/foundation/table_text.hpp"
#include "storyrt/foundation/value_math.hpp"
#include "support/targets.hpp"

namespace storyrt::bench {
namespace {

/// Like a save: as many named objects as entries in a list, with poses and texts that need escapes.
TablePtr saveOf(std::int64_t objects) {
    auto save = Table::make();
    for (int index = 0; index < objects; ++index) {
        const auto name = "object" + std::to_string(index);
        save->ensure("objects").set(name, toValue(SRT{{index / 7.0, 1.5, -index / 3.0}}));
        save->ensure("lines").append("\"It's\"\n\\" + name);
    }
    return save;
}

/// Time is linear in the size when the rate stays the same from row to row.
void reportRate(benchmark::State& state, const std::string& text) {
    const auto bytes = static_cast<std::int64_t>(text.size());
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetComplexityN(bytes);
}

void tableTextWrite(benchmark::State& state) {
    const auto save = saveOf(state.range(0));
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(table_text::tostring(save.get()));
    reportRate(state, *table_text::tostring(save.get()));
}

void tableTextRead(benchmark::State& state) {
    const std::string text = *table_text::val_to_str(saveOf(state.range(0)));
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(table_text::read(text));
    reportRate(state, text);
}

BENCHMARK(tableTextWrite)->RangeMultiplier(10)->Range(100, 100'000)->Complexity(benchmark::oN);
BENCHMARK(tableTextRead)->RangeMultiplier(10)->Range(100, 100'000)->Complexity(benchmark::oN);

const Targets targets{
    {.what = "Writing a byte of table text, at 100 times the size",
     .figure{"tableTextWrite/100000"},
     .baseline{"tableTextWrite/1000"},
     .limit = 3},
    {.what = "Reading a byte of table text, at 100 times the size",
     .figure{"tableTextRead/100000"},
     .baseline{"tableTextRead/1000"},
     .limit = 3},
};

}  // namespace
}  // namespace storyrt::bench
