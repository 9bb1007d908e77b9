#pragma once

#include <limits>
#include <memory_resource>
#include <optional>
#include <string>
#include <vector>

#include "storyrt/foundation/definition.hpp"
#include "storyrt/fsm/events.hpp"
#include "storyrt/fsm/invocation.hpp"

namespace storyrt {

struct StateDef;

constexpr double unlimited = std::numeric_limits<double>::infinity();

/// Commands, and the conditions that must all hold for them.
struct Guarded {
    explicit Guarded(std::pmr::memory_resource& memory) : conditions(&memory), commands(&memory) {}

    std::pmr::vector<Invocation<bool>> conditions;
    std::pmr::vector<Invocation<void>> commands;
    std::size_t steps = 1;  ///< What trying it takes of the frame's budget.
};

/// Times are seconds of the state's local time.
struct Action : Guarded {
    double time = 0;
    std::optional<double> duration;  ///< Of its window; the rest of the state when absent.
    std::optional<double> oninterval;
    bool oneshot = false;
    double minloop = 0;
    double loopcount = unlimited;

    bool coversPass(int pass) const { return minloop <= pass && pass < minloop + loopcount; }
};

/// Starts the entered state part of the way through.
struct Sync {
    std::optional<double> progress;  ///< That of the state being left when absent.
    bool invert = false;
};

struct Transition : Guarded {
    std::optional<Event> onevent;
    std::string dest;
    StateDef* destination = nullptr;  ///< Null when the state table lacks `dest`.
    bool interrupt = false;
    bool pendingDownload = false;
    std::optional<Sync> sync;
    std::size_t position = 0;  ///< In the state's list of transitions, from 1.
};

/// What a state does on one event, in list order.
struct Reaction {
    Reaction(Event on, std::pmr::memory_resource& memory) : event(on), actions(&memory), transitions(&memory) {}

    Event event;
    std::pmr::vector<Action> actions;
    std::pmr::vector<const Transition*> transitions;
};

/// A state as its definition describes it, shared by every entry of the state and every machine that has it.
struct StateDef {
    StateDef(std::string stateName, Definition definition, std::pmr::memory_resource& memory)
        : timedActions(&memory),
          reactions(&memory),
          transitions(&memory),
          name(std::move(stateName)),
          raw(std::move(definition)) {}

    /// Null when the state has no action or transition on the event.
    const Reaction* reactionTo(Event event) const {
        for (const Reaction& reaction : reactions) {
            if (reaction.event == event) return &reaction;
        }
        return nullptr;
    }

    /// Holds for this and every later entry of the state, also after a restart.
    void setDuration(double seconds);

    std::optional<double> duration;  ///< Seconds of one pass; a state without one never ends.
    bool looping = false;
    std::optional<double> loopcount;

    std::pmr::vector<Action> timedActions;
    std::pmr::vector<Reaction> reactions;
    std::pmr::vector<Transition> transitions;
    /// The story-wide events that can have an effect on it. `Event::Other` among them stands for every event.
    std::vector<Event> hears;

    /// The limits that its entries have reached, each told once.
    struct Warned {
        bool tasks = false;
        bool passes = false;
    };

    std::string name;
    std::vector<std::string> active;
    std::vector<std::string> destroy;
    Definition raw;
    Warned warned;
};

}  // namespace storyrt
