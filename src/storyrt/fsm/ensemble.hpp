#pragma once

#include <map>
#include <memory>
#include <memory_resource>
#include <vector>

#include "storyrt/fsm/event_nesting.hpp"
#include "storyrt/fsm/frame_budget.hpp"
#include "storyrt/fsm/fsm.hpp"
#include "storyrt/fsm/listeners.hpp"
#include "storyrt/fsm/state_reader.hpp"

namespace storyrt {

/// The machines of one run of a story, and what they share.
///
/// Work that calls commands holds a share of it, because the story may end while that work is under way or suspended.
struct Ensemble : std::enable_shared_from_this<Ensemble> {
    explicit Ensemble(const MachineContext& story) : context(story), time(story.host.time()) {}

    /// For the length of work that calls commands: a command may end the story, and this with it.
    [[nodiscard]] std::shared_ptr<Ensemble> hold() { return shared_from_this(); }

    /// The machines, the states of their tables and the plans lie in it, close together in the order of the machines:
    /// strewn over the heap, a thousand machines take twice as long. First, so that it is given back after all of them.
    std::pmr::monotonic_buffer_resource memory;
    MachineContext context;
    const host::Time& time;
    FrameBudget budget{context.log};
    EventNames events;
    ContentBudget content{context.log, "the state machines"};
    StateReader reader{context, events, content, memory};
    Listeners listeners;
    EventNesting nesting{context.tasks, context.log};
    std::map<const Table*, StateTable> tables;
    SortedLists sortedLists;
    /// Ends a machine, whose memory is given back with the rest.
    struct Destroy {
        void operator()(FSM* machine) const { machine->~FSM(); }
    };
    /// By number. One that is destroyed keeps its place, stopped.
    std::vector<std::unique_ptr<FSM, Destroy>> machines;
};

}  // namespace storyrt
