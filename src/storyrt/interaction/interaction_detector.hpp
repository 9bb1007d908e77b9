#pragma once

#include "storyrt/host/host.hpp"
#include "storyrt/interaction/query_batch.hpp"

namespace storyrt {

/// Collects the interaction queries of a frame, has the engine answer them all at once, and tells their owners.
class InteractionDetector {
public:
    /// How many of the newest queries wait for an engine that has no answer.
    static constexpr std::size_t maxUnanswered = 4096;

    explicit InteractionDetector(host::Host& host) : host_(host) {}

    void add(TriggerComponent& owner, host::Query::Shape shape, std::uint32_t layers, std::uint32_t mask);
    /// Gives each living owner its totals, in the order of their first queries. Without an answer the batch stays for
    /// the next time. Throws, and drops the batch, when the engine's answer has the wrong length.
    void evaluate();

    /// A new number each time, from 1.
    int group() { return ++currgroup_; }
    /// As it was made.
    void reset();

    std::span<const host::Query> queries() const { return batch_.queries(); }

private:
    host::Host& host_;
    QueryBatch batch_;
    int currgroup_ = 0;

    /// Members only so that a frame allocates nothing.
    std::vector<host::QueryResult> results_;
    std::vector<QueryBatch::Answer> answers_;
};

}  // namespace storyrt
