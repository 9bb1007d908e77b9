/*
 * Queries sit in one flat list, and a second list of runs records how many consecutive ones share
 * an owner. The run sizes always add up to the number of queries, so a method that removes from
 * one list must correct the other. addUp walks the runs to split the engine's flat results back by
 * owner, so results must come in query order.
 */
#include "storyrt/interaction/query_batch.hpp"

#include <algorithm>

#include "storyrt/interaction/trigger_component.hpp"

namespace storyrt {
namespace {

void addTo(host::QueryResult& totals, const host::QueryResult& more) {
    totals.hitcount += more.hitcount;
    totals.hitmask |= more.hitmask;
}

}  // namespace

void QueryBatch::add(TriggerComponent& owner, host::Query query) {
    query.owner = &owner;
    queries_.push_back(std::move(query));
    if (runs_.empty() || runs_.back().owner.get() != &owner) runs_.push_back({.owner = &owner, .size = 0});
    ++runs_.back().size;
}

// Compacts in place: surviving runs move down over the gaps. While nothing has been dropped yet,
// source and target coincide and the move is skipped, since std::move must not write into its own
// source range.
void QueryBatch::dropOrphans() {
    auto kept = queries_.begin();
    auto next = queries_.begin();
    for (const Run& run : runs_) {
        const auto end = next + static_cast<std::ptrdiff_t>(run.size);
        if (run.owner) kept = kept == next ? end : std::move(next, end, kept);
        next = end;
    }
    queries_.erase(kept, queries_.end());
    std::erase_if(runs_, [](const Run& run) { return !run.owner; });
}

void QueryBatch::keepNewest(std::size_t count) {
    if (queries_.size() <= count) return;
    // With runs of 3, 2 and 4 queries and a count of 5, the excess is 4: the first run goes whole,
    // the second shrinks to 1, and 1 + 4 are left.
    std::size_t excess = queries_.size() - count;
    queries_.erase(queries_.begin(), queries_.begin() + static_cast<std::ptrdiff_t>(excess));
    auto run = runs_.begin();
    for (; excess > 0 && run->size <= excess; ++run) excess -= run->size;
    if (excess > 0) run->size -= excess;
    runs_.erase(runs_.begin(), run);
}

void QueryBatch::holdOver(std::size_t count) {
    keepNewest(count);
    heldOver_ = true;
}

void QueryBatch::clear() {
    queries_.clear();
    runs_.clear();
    heldOver_ = false;
}

void QueryBatch::addUp(std::span<const host::QueryResult> results, std::vector<Answer>& answers) {
    answers.clear();
    byOwner_.clear();
    auto result = results.begin();
    for (const Run& run : runs_) {
        byOwner_.emplace_back(run.owner.get(), answers.size());
        Answer& answer = answers.emplace_back(Answer{.owner = run.owner, .totals = {}});
        for (const auto end = result + static_cast<std::ptrdiff_t>(run.size); result != end; ++result) {
            addTo(answer.totals, *result);
        }
    }

    if (heldOver_) mergeRepeatedOwners(answers);
}

void QueryBatch::mergeRepeatedOwners(std::vector<Answer>& answers) {
    // Sorted by owner and then by order, the runs of one owner lie side by side, and each adds to the earliest.
    std::ranges::sort(byOwner_);
    for (auto first = byOwner_.begin(); first != byOwner_.end();) {
        const TriggerComponent* owner = first->first;
        const auto next = std::find_if(first, byOwner_.end(), [owner](const auto& run) { return run.first != owner; });
        // Hits of 1, 0 and 2 for runs of owners A, B and A become 3 for A and 0 for B. The later A
        // loses its owner, which marks it for removal below.
        for (auto later = first + 1; later != next; ++later) {
            addTo(answers[first->second].totals, answers[later->second].totals);
            answers[later->second].owner = nullptr;
        }
        first = next;
    }
    std::erase_if(answers, [](const Answer& answer) { return !answer.owner; });
}

}  // namespace storyrt
