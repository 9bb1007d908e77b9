/*
 * Registers conditions that test how long a state has been running or which loop it is on. The
 * time tests share one helper that picks the local or the total clock; everything else comes from
 * the call, so no story is needed.
 */
#include "storyrt/commands/families.hpp"
#include "storyrt/fsm/fsm_state.hpp"

namespace storyrt {
namespace {

using namespace parameters;

// `mode` is the position of the mode argument. A missing mode means local, and any text other than
// `local` selects total time.
double timeOf(const Call& call, std::size_t mode) {
    return call.text(mode, "local") == "local" ? call.state().localTime() : call.state().totalTime();
}

}  // namespace

void addStateConditions(Conditions& conditions) {
    // The combinators serve code (see combinators.hpp). Named in state data they test nothing, and hold.
    for (const auto* key : {"AND", "OR"}) conditions.add(key, {}, {}, [](const Call&) { return true; });

    const auto mode = choice("Mode", "local|total", "local", "Time is specified in local or total time.");
    // The start is included and the end is not, so ranges 0 to 5 and 5 to 9 never both hold.
    // Without an end the range stays open.
    conditions.add("inTimeRange", {.label = "Within Time Range"},
                   {frames("Start Time", 0, "Start time for the condition."),
                    frames("End Time", 0, "End time for the condition."), mode},
                   [](const Call& call) {
                       const double time = timeOf(call, 2);
                       return call.number(0) <= time && time < call.number(1, unlimited);
                   });
    // Includes the bound, as afterTime does, so at exactly the given time both hold.
    conditions.add("beforeTime", {.label = "Before Time Range"},
                   {frames("Time", 0, "End time for the condition.").required(), mode},
                   [](const Call& call) { return timeOf(call, 1) <= call.number(0); });
    conditions.add("afterTime", {.label = "After Time Range"},
                   {frames("Time", 0, "Start time for the condition.").required(), mode},
                   [](const Call& call) { return timeOf(call, 1) >= call.number(0); });
    conditions.add(
        "inLoopRange", {.label = "Within Loop Range"},
        {integer("Min Loop", 0, "Minimum number of loops."), integer("Max Loop", 1, "Maximum number of loops.")},
        [](const Call& call) {
            const auto pass = call.state().loopcounter();
            const double first = call.number(0);
            // A missing maximum admits a single pass: with a minimum of 2, only pass 2 matches.
            return first <= pass && pass < call.number(1, first + 1);
        });
}

}  // namespace storyrt
