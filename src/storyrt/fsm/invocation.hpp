#pragma once

#include <memory>
#include <span>
#include <vector>

#include "storyrt/fsm/vocabulary.hpp"

namespace storyrt {

/// A place in a state table's definitions that names a command or condition: the entry, and its arguments as read.
/// A state keeps its sources in a row, so that finding one takes no trip to memory.
struct CallSource {
    explicit CallSource(Definition definition);
    /// The site follows the entry and the arguments, and keeps what it remembers.
    CallSource(CallSource&& other) noexcept;
    CallSource& operator=(CallSource&&) = delete;

    Definition entry;
    std::vector<Value> arguments;
    CallSite site;
};

/// A command or condition looked up once, and bound to the arguments of its source. It does not hold the source:
/// states that are defined alike share it, and each finds its own source at the same place among its sources.
template <class Outcome>
class Invocation {
public:
    /// `site` is where the state keeps `source`.
    Invocation(CallSource& source, std::size_t site, const Declarations<Outcome>& declarations, const Scopes& variables,
               const Log& log, std::pmr::memory_resource& memory);

    /// `sources` are those of the calling state's table, as many as its plan counts.
    Outcome operator()(std::span<CallSource> sources, FSMState& state, const Scopes& variables,
                       double actionTime) const {
        return work_(Call(sources[site_].site, state, variables, actionTime));
    }

private:
    BoundWork<Outcome> work_;
    std::size_t site_;
};

}  // namespace storyrt
