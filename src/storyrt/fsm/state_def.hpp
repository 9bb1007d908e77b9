#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "storyrt/foundation/definition.hpp"
#include "storyrt/fsm/events.hpp"
#include "storyrt/fsm/invocation.hpp"

namespace storyrt {

/// A count or a length without end.
constexpr double unlimited = std::numeric_limits<double>::infinity();

/// Where an action with that `time` goes when a state sorts its actions: one that is no number comes last.
inline double sortingTime(double time) {
    return std::isnan(time) ? unlimited : time;
}
inline double sortingTime(const Value& action) {
    return sortingTime(toNumber(action["time"]).value_or(0));
}

/// Commands, and the conditions that must all hold for them.
struct Guarded {
    explicit Guarded(std::pmr::memory_resource& memory) : conditions(&memory), commands(&memory) {}

    std::pmr::vector<Invocation<bool>> conditions;
    std::pmr::vector<Invocation<void>> commands;
    std::size_t steps = 1;  ///< What trying it takes of the frame's budget.
    bool mayWait = false;   ///< A command of it is not immediate.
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
    std::size_t index = 0;  ///< In the state's list of transitions that were read, from 0.
    bool interrupt = false;
    bool pendingDownload = false;
    std::optional<Sync> sync;
    std::size_t position = 0;  ///< In the definition's list of transitions, from 1.
};

/// What a state does on one event, in list order.
struct Reaction {
    Reaction(Event on, std::pmr::memory_resource& memory) : event(on), actions(&memory), transitions(&memory) {}

    Event event;
    std::pmr::vector<Action> actions;
    std::pmr::vector<const Transition*> transitions;
};

/// What a state does, as its definition describes it. It never changes once it is read, and states that are defined
/// alike, perhaps but for the arguments of their calls, share it, whichever machines have them.
struct StatePlan {
    explicit StatePlan(std::pmr::memory_resource& kept) : memory(kept) {}
    StatePlan(const StatePlan&) = delete;
    StatePlan& operator=(const StatePlan&) = delete;

    /// Null when the state has no action or transition on the event.
    const Reaction* reactionTo(Event event) const {
        for (const Reaction& reaction : reactions) {
            if (reaction.event == event) return &reaction;
        }
        return nullptr;
    }

    /// The same plan with its actions in the order of their times, kept on the heap.
    std::shared_ptr<const StatePlan> sortedByTime() const;

    /// Where its lists are kept.
    std::pmr::memory_resource& memory;
    std::pmr::vector<Action> timedActions{&memory};
    /// Their times in ascending order, so that an update finds at once whether any is due. A time that is not a number
    /// is never due, and left out.
    std::pmr::vector<double> timedActionTimes{&memory};
    /// In the order of `Event`, so that the one of every frame is found first.
    std::pmr::vector<Reaction> reactions{&memory};
    std::pmr::vector<Transition> transitions{&memory};
    /// The story-wide events that can have an effect on it. `Event::Other` among them stands for every event.
    std::vector<Event> hears;
    /// Of the calls that it makes, which are the sources of each state that has it.
    std::size_t sourceCount = 0;
    /// The places among those sources of the calls that an update makes: those of its reactions to updates, and the
    /// conditions of its transitions on them. The machines ask memory for them a few machines ahead.
    std::vector<std::size_t> updateSites;
};

/// The lists of actions that a state has sorted in the definition tree.
using SortedLists = std::unordered_set<const Table*>;

/// A state of one state table, shared by every entry of the state and every machine that has the table. What an update
/// reads of it comes first.
struct alignas(64) StateDef {
    StateDef(std::string stateName, Definition definition) : name(std::move(stateName)), raw(std::move(definition)) {}

    /// Holds for this and every later entry of the state, also after a restart, and for each table that holds the very
    /// same definition.
    void setDuration(double seconds);
    /// Makes `other`, a state of another table with the very same definition, share what is kept with the definition.
    void shareRecordWith(StateDef& other);
    /// Before a state is made from it: the first one sorts the actions in the definition when it asks for that, and
    /// one whose list of actions has been sorted since it was read follows that order from then on.
    void beforeEntry(SortedLists& sorted) {
        if ((reordering_ && !reordering_->replaced) || (mayBeSorted && !sorted.empty())) followOrder(sorted);
    }

    /// Null when the state table lacks the transition's `dest`.
    StateDef* destinationOf(const Transition& transition) const { return destinations[transition.index]; }

    /// The limits that its entries have reached, each told once.
    struct Warned {
        bool tasks = false;
        bool passes = false;
    };

    std::shared_ptr<const StatePlan> plan;
    std::optional<double> duration;  ///< Seconds of one pass; a state without one never ends.
    bool looping = false;
    Warned warned;
    /// Whether its plan runs its list of actions as it is written, and a state that shares the list may yet sort it.
    bool mayBeSorted = false;
    std::vector<CallSource> sources;
    /// Its calls run the works of its sources, which bound otherwise than those of the state that made its plan.
    bool ownWorks = false;
    std::optional<double> loopcount;
    /// By the index of each transition of the plan.
    std::vector<StateDef*> destinations;

    std::string name;
    std::vector<std::string> active;
    std::vector<std::string> destroy;
    Definition raw;

    /// For a definition that sorts its actions: the actions as they are to stand in it once it has been entered.
    void sortOnEntry(std::vector<Value> actions);

private:
    /// What a change of the order of its actions needs, which few states have.
    struct Reordering {
        std::vector<Value> actionsByTime;
        /// The plan that a sorted one has replaced, for the entries that still run it.
        std::shared_ptr<const StatePlan> replaced;
    };

    void followOrder(SortedLists& sorted);

    std::unique_ptr<Reordering> reordering_;
    /// The next state in the ring of those of other tables with the very same definition; null when there is none.
    StateDef* nextAlike_ = nullptr;
};

}  // namespace storyrt
