#pragma once

#include "storyrt/fsm/context.hpp"
#include "storyrt/fsm/state_def.hpp"

namespace storyrt {

/// Reads the state definitions of one story, and looks up the names in them.
class StateReader {
public:
    StateReader(const MachineContext& context, EventNames& events) : context_(context), events_(events) {}

    /// Fills `state` from its raw definition, but for the transitions' `destination`. The local variables that it
    /// names get their slots in `locals`.
    void read(StateDef& state, Variables& locals);

    /// The entries of a list, for as long as the story's budget lasts: a few tables that are shared many times over
    /// could describe more than memory holds.
    std::vector<Definition> items(const Definition& list);
    std::vector<Definition> fields(const Definition& record);
    /// Takes from that budget. False, with one error, once it is spent.
    bool afford(const Definition& definition, std::size_t entries);

    const Log& log() const { return context_.log; }
    /// Keeps what a frame reads of the states close together: strewn over the heap, a thousand machines take twice as
    /// long. It lasts as long as the reader.
    std::pmr::memory_resource& memory() { return memory_; }

private:
    std::size_t entriesLeft() const;
    std::vector<std::string> readNames(const Definition& list);
    void readActions(StateDef& state, Variables& locals);
    void readTransitions(StateDef& state, Variables& locals);
    Guarded readGuarded(const Definition& definition, Variables& locals);
    std::optional<Event> readEvent(const Definition& definition);

    const MachineContext& context_;
    EventNames& events_;
    std::pmr::monotonic_buffer_resource memory_;
    std::size_t entriesRead_ = 0;
};

}  // namespace storyrt
