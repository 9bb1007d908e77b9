#pragma once

#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <unordered_map>

#include "storyrt/fsm/state_def.hpp"

namespace storyrt {

/// Lets states that are defined alike share one plan, whichever tables hold them.
///
/// A plan may depend on the state's own content, but for the arguments of its calls, of which it takes only the weight
/// of their texts; and on what the whole story shares (the vocabulary, the numbers of the events). Its key is made of
/// exactly these, so that it is exact and no larger than the state. What names a place in a table, or is bound to one,
/// stays with that table: the sources of the calls (entries, paths, the work prepared from their arguments with its
/// slots and literals, what their warnings have told), the destinations of the transitions and the state's record.
///
/// Never shared: a state too large or too deep to be keyed, and one that the content budget cut short.
class PlanSharing {
public:
    /// Plans that are kept lie in `kept`.
    explicit PlanSharing(std::pmr::memory_resource& kept) : kept_(kept) {}
    PlanSharing(const PlanSharing&) = delete;
    PlanSharing& operator=(const PlanSharing&) = delete;

    /// The read of one state, until its plan is found.
    struct Reading {
        std::optional<std::string> key;
        std::shared_ptr<StatePlan> plan;  ///< The plan to fill.
    };

    /// Starts the read of a state of that definition. What is not `shareable` is not even keyed.
    Reading begin(const Value& definition, bool shareable);
    /// The plan that the read made, or an equal one made before. `cutShort` when the content budget did not suffice.
    std::shared_ptr<const StatePlan> finish(Reading& reading, bool cutShort);

    /// Of the plans kept for sharing.
    std::size_t count() const { return plans_.size(); }
    /// Of all their keys.
    std::size_t keyBytes() const { return keyBytes_; }

private:
    std::pmr::memory_resource& kept_;
    /// For plans that will likely give way to one read before, so that no gaps open between the plans that are kept.
    std::pmr::unsynchronized_pool_resource aside_;
    std::unordered_map<std::string, std::shared_ptr<const StatePlan>> plans_;
    std::size_t keyBytes_ = 0;
};

}  // namespace storyrt
