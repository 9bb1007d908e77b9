#pragma once

#include <span>
#include <utility>
#include <vector>

#include "storyrt/foundation/handle.hpp"
#include "storyrt/host/interaction.hpp"

namespace storyrt {

class TriggerComponent;

/// The interaction queries that wait for the engine's answer, each with the component that asked it.
class QueryBatch {
public:
    /// An owner's totals over all its queries: the sum of their hit counts, and their hit masks or'ed.
    struct Answer {
        Handle<TriggerComponent> owner;
        host::QueryResult totals;
    };

    void add(TriggerComponent& owner, host::Query query);

    std::span<const host::Query> queries() const { return queries_; }
    std::size_t size() const { return queries_.size(); }

    /// Takes out the queries whose owners are gone.
    void dropOrphans();
    /// Drops the earliest queries, so that at most `count` are left.
    void keepNewest(std::size_t count);
    /// For an engine that had no answer: keeps the newest for the next time, together with those added meanwhile.
    void holdOver(std::size_t count);
    void clear();

    /// Fills `answers` with one entry for each owner, in the order of their first queries, from one result for each
    /// query.
    void addUp(std::span<const host::QueryResult> results, std::vector<Answer>& answers);

private:
    /// Queries of one owner that follow one another, as a component adds them in its late update.
    struct Run {
        Handle<TriggerComponent> owner;
        std::size_t size;
    };

    /// Only a batch that was held over has several runs of one owner.
    void mergeRepeatedOwners(std::vector<Answer>& answers);

    std::vector<host::Query> queries_;
    std::vector<Run> runs_;
    bool heldOver_ = false;
    /// A member only so that adding up allocates nothing.
    std::vector<std::pair<const TriggerComponent*, std::size_t>> byOwner_;
};

}  // namespace storyrt
