#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "storyrt/fsm/state_def.hpp"

namespace storyrt {

class StateReader;

/// The states that every run of a machine passes through, and the events that end them.
constexpr std::string_view preloadName = "preload";
constexpr std::string_view preloadSyncName = "preload_sync";
constexpr std::string_view doneLoadingEvent = "done_loading";
constexpr std::string_view preloadCompletedEvent = "preload_completed";

/// The states of a machine, read once. Several machines may share one table.
class StateTable {
public:
    StateTable(const Definition& definition, StateReader& reader);
    StateTable(const StateTable&) = delete;
    StateTable& operator=(const StateTable&) = delete;

    /// Null when the content has no such state.
    StateDef* find(std::string_view name);
    /// Of the content's states, in order.
    std::vector<std::string> names() const;

    /// The state that loads the content of `start`, and then goes on to "preload_sync".
    StateDef& preload(const StateDef& start);
    /// Empty local variables with the slots that the states' commands and conditions were bound to.
    Variables makeLocals() const;

private:
    /// Reads one of the states that every run passes through, whatever is left of the content budget.
    void readWhole(StateDef& state);

    /// In the reader's memory, beside the machines that read them.
    using States = std::pmr::map<std::string, StateDef, std::less<>>;

    StateReader& reader_;
    Variables locals_;
    States states_;
    States preloads_;       ///< By the name of the state that each loads.
    StateDef preloadSync_;  ///< Its transition has no destination: each machine knows its own.
};

}  // namespace storyrt
