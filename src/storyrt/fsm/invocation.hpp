#pragma once

#include <memory>
#include <span>
#include <type_traits>
#include <variant>

#include "storyrt/fsm/vocabulary.hpp"

namespace storyrt {

/// A place in a state table's definitions that names a command or condition: the entry, its arguments as read, and the
/// work that its declaration prepared from them. What it binds (the slots of its variables, its literals) is its own,
/// so that states which differ only in those share a plan. A state keeps its sources in a row, so that finding one
/// takes no trip to memory.
struct CallSource {
    /// `rest` is what the path of `entry` adds to that of `state`, and lasts as long as the state.
    CallSource(Value entry, const Definition& state, std::string_view rest);
    /// The site follows the place, and takes the arguments and what it remembers.
    CallSource(CallSource&& other) noexcept;
    CallSource& operator=(CallSource&&) = delete;
    ~CallSource();

    /// Looks the entry's key up once, and prepares its work. `memory` keeps the work as long as the state.
    template <class Outcome>
    void bind(const Declarations<Outcome>& declarations, const Scopes& variables, const Log& log,
              std::pmr::memory_resource& memory);

    /// Asks memory for the work of this source, which is far from the state, without waiting for it.
    [[gnu::always_inline]] void prefetchWork() const {
        std::visit(
            [](const auto& prepared) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(prepared)>, std::monostate>) prepared.prefetch();
            },
            work);
    }
    template <class Outcome>
    const BoundWork<Outcome>& prepared() const {
        return std::get<BoundWork<Outcome>>(work);
    }
    template <class Outcome>
    Outcome operator()(FSMState& state, const Scopes& variables, double actionTime) {
        return prepared<Outcome>()(Call(place, site, state, variables, actionTime));
    }

    CallPlace place;
    /// Its values are the arguments as read, which the source owns.
    CallSite site;
    std::variant<std::monostate, BoundWork<void>, BoundWork<bool>> work;
    /// That prepared the work; null for a key that none has.
    const void* declaration = nullptr;
};

/// A command or condition of a plan: the place among its state's sources of the one that it calls, and the work that
/// the state which made the plan prepared there. States that are defined alike share it, whichever tables hold them:
/// each finds its own source at the same place, and one that bound otherwise calls the work of its source.
template <class Outcome>
class Invocation {
public:
    Invocation(std::size_t site, BoundWork<Outcome> work) : site_(site), work_(std::move(work)) {}

    /// `sources` are those of the calling state's table, as many as its plan counts; `ownWorks` when their works are
    /// not the plan's.
    Outcome operator()(std::span<CallSource> sources, bool ownWorks, FSMState& state, const Scopes& variables,
                       double actionTime) const {
        CallSource& source = sources[site_];
        if (ownWorks) return source.operator()<Outcome>(state, variables, actionTime);
        return work_(Call(source.place, source.site, state, variables, actionTime));
    }

    std::size_t site() const { return site_; }

private:
    std::size_t site_;
    BoundWork<Outcome> work_;
};

}  // namespace storyrt
