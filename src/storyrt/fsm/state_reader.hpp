#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "storyrt/fsm/content_budget.hpp"
#include "storyrt/fsm/context.hpp"
#include "storyrt/fsm/plan_sharing.hpp"
#include "storyrt/fsm/state_def.hpp"
#include "storyrt/fsm/work_sharing.hpp"

namespace storyrt {

/// Reads the state definitions of one story, and looks up the names in them. What it reads is taken from `budget`.
class StateReader {
public:
    /// `memory` is lent for the states of the tables and their plans.
    StateReader(const MachineContext& context, EventNames& events, ContentBudget& budget,
                std::pmr::memory_resource& memory)
        : context_(context), events_(events), budget_(budget), memory_(memory), plans_(memory) {}

    /// Fills `state` from its raw definition, but for the `destinations` of its transitions. The local variables that
    /// it names get their slots in `locals`. A state defined like one read before, perhaps but for the arguments of
    /// its calls, shares that one's plan.
    void read(StateDef& state, Variables& locals);

    ContentBudget& budget() { return budget_; }
    const Log& log() const { return context_.log; }
    /// Where the states of the tables and their plans are kept.
    std::pmr::memory_resource& memory() { return memory_; }
    const PlanSharing& plans() const { return plans_; }
    /// A definition that the runtime makes rather than reads, made once for each name: every table that asks for it
    /// holds the very same one.
    const Value& made(const std::string& name, const std::function<Value()>& make);

private:
    void readActions(StateDef& state, StatePlan& plan, Variables& locals);
    void readTransitions(StateDef& state, StatePlan& plan, Variables& locals);
    /// The sources of its calls are the state's, and the rest is the plan's.
    Guarded readGuarded(const Definition& definition, StateDef& state, StatePlan& plan, Variables& locals);
    std::vector<Definition> readCalls(const Definition& definition, std::string_view listKey,
                                      std::string_view singleKey);
    /// What the path of a call's entry adds to that of its state, kept in the states' memory for its warnings.
    std::string_view keepRestOfPath(const Definition& entry, const Definition& state);
    std::optional<Event> readEvent(const Definition& definition);
    std::optional<double> readSeconds(const Definition& definition);
    /// Warns of each key that no reader of such a record knows.
    void checkKeys(const Definition& record, std::span<const std::string_view> known, std::string_view kind);

    const MachineContext& context_;
    EventNames& events_;
    ContentBudget& budget_;
    std::pmr::memory_resource& memory_;
    /// Before the plans, whose calls hold works of it.
    WorkSharing works_;
    PlanSharing plans_;
    /// The first state read of each definition, whose record the others of that definition share.
    std::unordered_map<const Table*, StateDef*> byDefinition_;
    std::unordered_map<std::string, Value> made_;
};

}  // namespace storyrt
