#include <benchmark/benchmark.h>

#include "devhost/engine.hpp"
#include "storyrt/fsm/operators.hpp"
#include "support/silence.hpp"
#include "support/targets.hpp"

namespace storyrt::bench {
namespace {

/// What "Add" with the argument "1" does once its argument is resolved, with the variable in the cache.
void addToVariable(benchmark::State& state) {
    Silence silence;
    devhost::Engine engine({.log = silence});
    Variables variables;
    const auto slot = variables.slot("n");
    variables.set(slot, 0);
    const Value one = 1;
    for ([[maybe_unused]] auto round : state) {
        setVariableOp(variables, slot, Operator::Add, one, engine.system());
        benchmark::DoNotOptimize(variables.get(slot));
    }
    if (variables.get(slot) != static_cast<double>(state.iterations())) state.SkipWithError("a sum is wrong");
}

BENCHMARK(addToVariable);

const Targets targets{
    {.what = "An \"Add\" of 1 to a variable", .figure{"addToVariable"}, .limit = 5},
};

}  // namespace
}  // namespace storyrt::bench
