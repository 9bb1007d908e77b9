#pragma once

#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "storyrt/fsm/state_def.hpp"

namespace storyrt {

/// Lets the sources of states that share a plan share the work prepared from their arguments too, where each bound
/// the same: the same declaration, the same arguments (numbers to the last bit, a table only to itself) and the same
/// slots for the local names that it gave slots. Tables that are alike then call one work for each place, which stays
/// in the caches.
///
/// Each source is still bound, and warns of its own arguments; the work that an earlier one replaces is given back.
class WorkSharing {
public:
    WorkSharing() = default;
    WorkSharing(const WorkSharing&) = delete;
    WorkSharing& operator=(const WorkSharing&) = delete;

    /// Binds the source, the last of its state's so far, noting the local names that it gives slots.
    template <class Outcome>
    void bind(CallSource& source, const Declarations<Outcome>& declarations, const Scopes& variables, const Log& log) {
        variables.locals.noteSlotsIn(&bound_.emplace_back());
        source.bind(declarations, variables, log, memory_);
        variables.locals.noteSlotsIn(nullptr);
    }

    /// Once all the state's sources are bound with the slots of `locals`: gives them the works of an earlier state of
    /// the same plan that bound the same.
    void finish(StateDef& state, const Variables& locals);

private:
    struct Bound {
        const StateDef* state;
        const Variables* locals;
    };

    /// Whether each source of `state` bound what the same source of `earlier` did.
    bool boundAlike(const StateDef& state, const Bound& earlier) const;

    /// Of the states kept for each plan: few, as tables that are alike bind alike.
    static constexpr std::size_t maxKept = 8;
    /// Works are kept in small pieces of the heap, which fill what loading the story gave back before the heap grows.
    static constexpr std::size_t worksPerPiece = 64;

    std::pmr::unsynchronized_pool_resource memory_{std::pmr::pool_options{.max_blocks_per_chunk = worksPerPiece}};
    /// For each source of the state being read, the names that it gave slots.
    std::vector<Names::Met> bound_;
    std::unordered_map<const StatePlan*, std::vector<Bound>> kept_;
};

}  // namespace storyrt
