#pragma once

#include <memory>
#include <vector>

#include "storyrt/fsm/vocabulary.hpp"

namespace storyrt {

/// A command or condition where a definition names it: looked up once, and bound to its arguments.
template <class Outcome>
class Invocation {
public:
    /// `entry` is the list of a key and, optionally, the list of its arguments.
    Invocation(Definition entry, const Declarations<Outcome>& declarations, const Scopes& variables, const Log& log,
               std::pmr::memory_resource& memory);

    Outcome operator()(FSMState& state, const Scopes& variables, double actionTime) const {
        return work_(Call(source_->site, state, variables, actionTime));
    }

private:
    struct Source {
        explicit Source(Definition definition);

        Definition entry;
        std::vector<Value> arguments;
        CallSite site{entry, arguments};
    };

    std::unique_ptr<Source> source_;
    BoundWork<Outcome> work_;
};

}  // namespace storyrt
