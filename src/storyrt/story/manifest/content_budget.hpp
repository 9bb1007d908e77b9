#pragma once

#include <stdexcept>

#include "storyrt/fsm/state_reader.hpp"
#include "storyrt/stage/environment.hpp"

namespace storyrt {

/// Thrown once the budget is spent.
class ContentTooLarge : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The limit that playing sets on what the state machines hold, for work that reads them without playing: states that
/// share one long list of names would otherwise cost the square of that list.
class ContentBudget {
public:
    explicit ContentBudget(Environment& environment);

    /// Takes that many entries, or throws `ContentTooLarge` after one error that names the place.
    void spend(const Definition& where, std::size_t entries);

private:
    /// The reader that playing uses holds the budget, and needs a story only to read states.
    struct NoBroadcasts final : Broadcaster {
        void broadcast(std::string_view /*event*/, const Value& /*data*/) override {}
    };

    Variables globals_;
    NoBroadcasts broadcasts_;
    MachineContext context_;
    EventNames events_;
    StateReader reader_{context_, events_};
};

}  // namespace storyrt
