/*
 * Builds the states of a machine from its definition and links their transitions to one another.
 * The constructor reads the built-in state that ends preloading, then the content's states, and
 * resolves destinations by name in a second pass. `preload` adds a loading state for a given start
 * on demand and keeps it for the next call. All of this reading hands out slots in the same
 * `locals_`, which `makeLocals` copies for a machine.
 */
#include "storyrt/fsm/state_table.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "storyrt/foundation/table.hpp"
#include "storyrt/fsm/state_reader.hpp"

namespace storyrt {
namespace {

/// A state that loops until `event` interrupts it, and goes on to `dest` when it is not empty.
Value waitingState(std::string_view event, std::string_view dest, Value actions) {
    const auto transition = Table::record({{"onevent", event}, {"interrupt", true}});
    // Without a destination the reader takes the empty name, and the link is left to others.
    if (!dest.empty()) transition->set("dest", dest);
    return Table::record({{"duration", 1},
                          {"looping", true},
                          {"actions", std::move(actions)},
                          {"transitions", Table::list({transition})}});
}

// The command has the same shape as in content: its key, then the list of its arguments, here the
// state to load and the event to report back with.
Value preloadActions(std::string_view start) {
    const auto command = Table::list({"preload", Table::list({start, doneLoadingEvent})});
    return Table::list({Table::record({{"onevent", "begin"}, {"command", command}})});
}

}  // namespace

StateTable::StateTable(const Definition& definition, StateReader& reader)
    : reader_(reader),
      states_(&reader.memory()),
      preloads_(&reader.memory()),
      preloadSync_(std::string(preloadSyncName),
                   Definition(reader.made(std::string(preloadSyncName),
                                          [] { return waitingState(preloadCompletedEvent, "", Value()); }),
                              std::string(preloadSyncName), reader.log())) {
    readWhole(preloadSync_);
    for (const Definition& state : reader.budget().fields(definition)) {
        // Content cannot replace the built-in state: one of the same name is skipped.
        if (state.key() == preloadSyncName || !state.table()) continue;
        reader.read(states_.try_emplace(state.key(), state.key(), state).first->second, locals_);
    }
    // A second pass, because a transition may lead to a state that is read after its own. The
    // pointers hold since a map leaves its nodes in place.
    for (auto& [name, state] : states_) {
        for (const Transition& transition : state.plan->transitions) {
            state.destinations[transition.index] = find(transition.dest);
            if (state.destinations[transition.index]) continue;
            // Taking it fails with a warning of its own, and uses it up.
            state.raw["transitions"][transition.position]["dest"].warn(
                fmt::format("'{}' is no state of this machine", transition.dest));
        }
    }
}

StateDef* StateTable::find(std::string_view name) {
    const auto entry = states_.find(name);
    return entry == states_.end() ? nullptr : &entry->second;
}

std::vector<std::string> StateTable::names() const {
    std::vector<std::string> all;
    for (const auto& entry : states_) all.push_back(entry.first);
    return all;
}

StateDef& StateTable::preload(const StateDef& start) {
    // Keyed by the name of the start, so a second call for it reads nothing.
    if (const auto made = preloads_.find(start.name); made != preloads_.end()) return made->second;

    const Value& definition = reader_.made(fmt::format("{} {}", preloadName, start.name), [&start] {
        return waitingState(doneLoadingEvent, preloadSyncName, preloadActions(start.name));
    });
    StateDef& state = preloads_
                          .try_emplace(start.name, std::string(preloadName),
                                       Definition(definition, std::string(preloadName), reader_.log()))
                          .first->second;
    readWhole(state);
    // The pass in the constructor covers only the content's states, and `find` does not know the
    // built-in one, so the link is set by hand.
    std::ranges::fill(state.destinations, &preloadSync_);
    return state;
}

void StateTable::readWhole(StateDef& state) {
    // Without them no machine would ever start.
    const ContentBudget::Exemption whole(reader_.budget());
    // The exemption lasts as long as its object, so it has to be alive during this call.
    reader_.read(state, locals_);
}

// The copy shares the names, so slots bound while reading fit it as they are.
Variables StateTable::makeLocals() const {
    Variables locals = locals_;
    locals.makeRoom();
    return locals;
}

}  // namespace storyrt
