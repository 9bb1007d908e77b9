#pragma once

#include <memory>
#include <memory_resource>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "storyrt/fsm/state_def.hpp"

namespace storyrt {

/// Lets states that are defined alike share one plan, whichever tables hold them.
///
/// A plan may depend on the state's own content; on what the whole story shares (the vocabulary, the numbers of the
/// events, the slots of the global variables); and on its table's slots for the local variables that the state's own
/// commands and conditions bind. Its key is made of exactly these, so that it is exact and no larger than the state.
/// What names a place in a table stays with that table: the sources of the calls (entries, paths, what their warnings
/// have told), the destinations of the transitions and the state's record.
///
/// Never shared: a state too large or too deep to be keyed, one that the content budget cut short, and one with a call
/// that keeps a table among its arguments, which is that very table and not an equal one.
class PlanSharing {
public:
    /// Plans that are kept lie in `kept`.
    explicit PlanSharing(std::pmr::memory_resource& kept) : kept_(kept) {}
    PlanSharing(const PlanSharing&) = delete;
    PlanSharing& operator=(const PlanSharing&) = delete;

    /// The read of one state: from before its commands are bound to its table's slots until its plan is found.
    class Reading {
    public:
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;
        ~Reading() { locals_.noteSlotsIn(nullptr); }

        /// The plan to fill.
        StatePlan& plan() { return *plan_; }

    private:
        friend PlanSharing;
        Reading(std::optional<std::string> content, std::shared_ptr<StatePlan> plan, Variables& locals);

        std::optional<std::string> content_;
        std::shared_ptr<StatePlan> plan_;
        Variables& locals_;
        Names::Met bound_;
    };

    /// Starts the read of a state of that definition, whose local variables are numbered in `locals`. What is not
    /// `shareable` is not even keyed.
    Reading begin(const Value& definition, Variables& locals, bool shareable);
    /// The plan that the read made, or an equal one made before. `cutShort` when the content budget did not suffice.
    std::shared_ptr<const StatePlan> finish(Reading& reading, std::span<const CallSource> sources, bool cutShort);

    /// Of the plans kept for sharing.
    std::size_t count() const { return count_; }
    /// Of all their keys.
    std::size_t keyBytes() const { return keyBytes_; }

private:
    struct Kept {
        std::string slots;  ///< The local names that the state binds, and their slots.
        std::shared_ptr<const StatePlan> plan;
    };

    std::pmr::memory_resource& kept_;
    /// For plans that will likely give way to one read before, so that no gaps open between the plans that are kept.
    std::pmr::unsynchronized_pool_resource aside_;
    /// By the content of their states.
    std::unordered_map<std::string, std::vector<Kept>> plans_;
    std::size_t count_ = 0;
    std::size_t keyBytes_ = 0;
};

}  // namespace storyrt
