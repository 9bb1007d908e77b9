/*
 * Measures what it costs to resume many suspended scheduler tasks, against bare Boost fibers and
 * Lua and LuaJIT coroutines, and also the memory that waiting tasks hold and the allocations of a
 * tick. CountingTasks runs one update in its constructor, so its counters stand at 1 before a
 * timed round begins, and the checks count from there. The targets at the end name these
 * benchmarks and their counters.
 */
#include <algorithm>
#include <vector>

#include <boost/context/fiber.hpp>
#include <boost/context/fixedsize_stack.hpp>

#include "devhost/services/time.hpp"
#include "storyrt/tasks/scheduler.hpp"
#include "support/measure.hpp"
#include "support/silence.hpp"
#include "support/targets.hpp"

namespace storyrt::bench {
namespace {

constexpr int taskCount = 1000;

/// Tasks that each count and yield, all of them started.
struct CountingTasks {
    explicit CountingTasks(int count) : counters(count) {
        time.advance(1.0 / 60);
        for (std::int64_t& counter : counters) {
            scheduler.schedule(0, [this, &counter] {
                // Adds one before each yield, so a counter equals the number of times its task has
                // been entered or resumed.
                for (;; context.yield()) ++counter;
            });
        }
        scheduler.update();
    }

    void expectRuns(benchmark::State& state, std::int64_t runs) const {
        const auto ranAsOften = [runs](std::int64_t counter) { return counter == runs; };
        if (!std::all_of(counters.begin(), counters.end(), ranAsOften)) state.SkipWithError("a task missed a tick");
    }

    // Sized once and never grown, since each task holds a reference to its own element. Declared
    // before the scheduler, so it is destroyed after it.
    std::vector<std::int64_t> counters;
    devhost::Time time;
    Silence silence;
    Log log{silence};
    TaskContext context{time, log};
    Scheduler scheduler{context};
};

void taskResume(benchmark::State& state) {
    CountingTasks tasks(taskCount);
    for ([[maybe_unused]] auto round : state) tasks.scheduler.update();
    // One more than the rounds, for the update in the constructor: 500 rounds leave 501. This
    // comes before the allocations are counted, as more ticks would raise the counters.
    tasks.expectRuns(state, state.iterations() + 1);
    state.SetItemsProcessed(state.iterations() * taskCount);
    countAllocations(state, [&] { tasks.scheduler.update(); });
}

void bareFiberResume(benchmark::State& state) {
    using boost::context::fiber;
    std::vector<std::int64_t> counters(taskCount);
    // Declared after the counters, so that the suspended fibers, which still refer to them, are
    // destroyed first.
    std::vector<fiber> fibers;
    for (std::int64_t& counter : counters) {
        fibers.emplace_back(std::allocator_arg, boost::context::fixedsize_stack(64 << 10), [&counter](fiber&& caller) {
            for (; caller; caller = std::move(caller).resume()) ++counter;
            return std::move(caller);
        });
    }
    for ([[maybe_unused]] auto round : state) {
        // resume() uses up the fiber it is called on and returns its continuation, which must be
        // stored for the next round.
        for (fiber& each : fibers) each = std::move(each).resume();
    }
    state.SetItemsProcessed(state.iterations() * taskCount);
}

void luaCoroutineResume(benchmark::State& state) {
    runLuaBaseline(state, lua, "tasks");
}

void luajitCoroutineResume(benchmark::State& state) {
    runLuaBaseline(state, luajit, "tasks");
}

void suspendedTasks(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        const double before = residentMegabytes();
        const CountingTasks tasks(10'000);
        state.counters["MB"] = residentMegabytes() - before;
        tasks.expectRuns(state, 1);
    }
}

void emptyScheduler(benchmark::State& state) {
    CountingTasks none(0);
    const auto makeAndTick = [&] {
        // The name has 24 characters, too many for the in-place buffer of common std::string
        // implementations, so copying it into a string would show up as an allocation.
        Scheduler scheduler(none.context, Scheduler::NamedAfter{"a state with a long name"});
        scheduler.update();
        benchmark::DoNotOptimize(scheduler);
    };
    for ([[maybe_unused]] auto round : state) makeAndTick();
    countAllocations(state, makeAndTick);
}

// Each a few times, as the two are compared closely.
BENCHMARK(taskResume)->Repetitions(3);
BENCHMARK(bareFiberResume)->Repetitions(3);
BENCHMARK(luaCoroutineResume)->Iterations(1);
BENCHMARK(luajitCoroutineResume)->Iterations(1);
// One round only: a second could reuse memory that the first gave back, and would then show less
// growth.
BENCHMARK(suspendedTasks)->Iterations(1);
BENCHMARK(emptyScheduler);

const Targets targets{
    {.what = "Resuming a task, against a bare fiber",
     .figure{"taskResume"},
     .baseline{"bareFiberResume"},
     .limit = 1.3},
    {.what = "Resuming a task, against a Lua coroutine", .figure{"taskResume"}, .baseline{"luaCoroutineResume"}},
    {.what = "Resuming a task, against a LuaJIT coroutine", .figure{"taskResume"}, .baseline{"luajitCoroutineResume"}},
    {.what = "A tick of 1,000 tasks", .figure{"taskResume", "allocations"}, .limit = 0},
    {.what = "Making and ticking an empty scheduler", .figure{"emptyScheduler", "allocations"}, .limit = 0},
    {.what = "10,000 suspended tasks, resident", .figure{"suspendedTasks", "MB"}, .limit = 200},
};

}  // namespace
}  // namespace storyrt::bench
