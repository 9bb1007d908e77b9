#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "storyrt/fsm/content_budget.hpp"
#include "storyrt/fsm/context.hpp"
#include "storyrt/fsm/state_def.hpp"

namespace storyrt {

/// Reads the state definitions of one story, and looks up the names in them. What it reads is taken from `budget`.
class StateReader {
public:
    StateReader(const MachineContext& context, EventNames& events, ContentBudget& budget)
        : context_(context), events_(events), budget_(budget) {}

    /// Fills `state` from its raw definition, but for the `destinations` of its transitions. The local variables that
    /// it names get their slots in `locals`. A state defined like one read before shares that one's plan.
    void read(StateDef& state, Variables& locals);

    ContentBudget& budget() { return budget_; }
    const Log& log() const { return context_.log; }
    /// Keeps the states of the tables and their plans close together, in the order of their machines: strewn over the
    /// heap, a thousand machines take twice as long. It lasts as long as the reader.
    std::pmr::memory_resource& memory() { return memory_; }

private:
    /// Empty when the definition cannot be told apart from others well enough to be shared.
    static std::optional<std::string> planKey(const Value& definition, const Variables& locals);
    void readActions(StateDef& state, StatePlan& plan, Variables& locals);
    void readTransitions(StateDef& state, StatePlan& plan, Variables& locals);
    /// The sources of its calls are the state's, and the rest is the plan's.
    Guarded readGuarded(const Definition& definition, StateDef& state, StatePlan& plan, Variables& locals);
    std::vector<Definition> readCalls(const Definition& definition, std::string_view listKey,
                                      std::string_view singleKey);
    std::optional<Event> readEvent(const Definition& definition);
    std::optional<double> readSeconds(const Definition& definition);
    /// Warns of each key that no reader of such a record knows.
    void checkKeys(const Definition& record, std::span<const std::string_view> known, std::string_view kind);

    const MachineContext& context_;
    EventNames& events_;
    ContentBudget& budget_;
    std::pmr::monotonic_buffer_resource memory_;
    /// For what is read only to be dropped.
    std::pmr::unsynchronized_pool_resource aside_;
    /// By the keys of their definitions.
    std::unordered_map<std::string, std::shared_ptr<const StatePlan>> plans_;
};

}  // namespace storyrt
