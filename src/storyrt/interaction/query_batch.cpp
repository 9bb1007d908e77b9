#include "storyrt/interaction/query_batch.hpp"

#include <algorithm>
#include <numeric>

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
    std::size_t excess = queries_.size() - count;
    queries_.erase(queries_.begin(), queries_.begin() + static_cast<std::ptrdiff_t>(excess));
    auto run = runs_.begin();
    for (; excess > 0 && run->size <= excess; ++run) excess -= run->size;
    if (excess > 0) run->size -= excess;
    runs_.erase(runs_.begin(), run);
}

void QueryBatch::clear() {
    queries_.clear();
    runs_.clear();
}

void QueryBatch::addUp(std::span<const host::QueryResult> results, std::vector<Answer>& answers) {
    answers.clear();
    auto result = results.begin();
    for (const Run& run : runs_) {
        Answer& answer = answers.emplace_back(Answer{.owner = run.owner, .totals = {}});
        for (const auto end = result + static_cast<std::ptrdiff_t>(run.size); result != end; ++result) {
            addTo(answer.totals, *result);
        }
    }

    // A batch that waited for an answer may hold several runs of one owner. Sorted by owner they lie side by side,
    // and each adds to the earliest.
    byOwner_.resize(answers.size());
    std::iota(byOwner_.begin(), byOwner_.end(), 0);
    const auto owner = [&answers](std::size_t index) { return answers[index].owner.get(); };
    std::ranges::sort(byOwner_, [&](std::size_t a, std::size_t b) {
        return owner(a) != owner(b) ? std::less{}(owner(a), owner(b)) : a < b;
    });
    std::size_t earliest = 0;
    for (const std::size_t index : byOwner_) {
        if (index == byOwner_.front() || owner(index) != owner(earliest)) {
            earliest = index;
            continue;
        }
        addTo(answers[earliest].totals, answers[index].totals);
        answers[index].owner = nullptr;
    }
    std::erase_if(answers, [](const Answer& answer) { return !answer.owner; });
}

}  // namespace storyrt
