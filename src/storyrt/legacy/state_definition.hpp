#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "storyrt/legacy/actions.hpp"

namespace storyrt::legacy {

/// One that is empty holds.
using Condition = std::function<bool(FSMState& state)>;

/// A stretch of a state's local time in which an action repeats, in seconds.
struct Period {
    double start = 0;
    double end = 0;
    double interval = 0;  ///< 0 for every update.
};

struct EventEntry {
    /// Never, once at that second of the state's local time, or throughout a period.
    std::variant<std::monostate, double, Period> ontime;
    std::optional<std::string> onevent;
    /// Guards the runs for `onevent`.
    Condition condition;
    /// Guards the runs for `ontime`. One that is empty holds.
    std::function<bool(const EventEntry& entry)> timedCondition;
    Action action;
    double minloop = 0;
    std::optional<double> loopcount;  ///< Without it, up to the end of the state.

    bool appliesInLoop(double loop) const { return loop >= minloop && (!loopcount || loop < minloop + *loopcount); }
};

/// Tried once in a visit of the state, when its event first arrives.
struct TransitionEntry {
    std::string onevent;
    std::string dest;
    Condition condition;
    bool interrupt = false;  ///< Without it the change waits for the next "end_loop".
};

struct StateDefinition {
    std::vector<EventEntry> events;
    std::vector<TransitionEntry> transitions;
    std::optional<double> duration;  ///< Seconds. Without it the state never ends by time.
    bool looping = false;
    double loopcount = 1;  ///< How many passes a looping state makes.
};

using StateTable = std::map<std::string, StateDefinition>;

}  // namespace storyrt::legacy
