#include "storyrt/interaction/interaction_detector.hpp"

#include <utility>

#include <fmt/core.h>

#include "storyrt/interaction/trigger_component.hpp"

namespace storyrt {
namespace {

/// The engine may test each against every other.
constexpr std::size_t maxQueries = 10'000;

}  // namespace

void InteractionDetector::add(TriggerComponent& owner, host::Query::Shape shape, std::uint32_t layers,
                              std::uint32_t mask) {
    queries_.push_back({.shape = std::move(shape), .layers = layers, .mask = mask, .owner = &owner});
    owners_.emplace_back(&owner);
}

void InteractionDetector::evaluate() {
    dropOrphans();
    if (queries_.size() > maxQueries) {
        Log(host_.log()).warning(fmt::format("More than {} triggers in a frame; the rest are not tested", maxQueries));
        keepNewest(maxQueries);
    }
    results_.clear();
    auto* service = host_.trigger();
    if (!service || !service->evaluate(queries_, results_)) {
        keepNewest(maxUnanswered);
        return;
    }
    if (const std::size_t asked = queries_.size(); results_.size() != asked) {
        keepNewest(0);
        throw std::runtime_error(fmt::format("the engine gave {} results for {} queries", results_.size(), asked));
    }
    addUpResults();

    // An owner's event may destroy any other owner, or reset the detector.
    answered_.swap(owners_);
    keepNewest(0);
    for (const auto& owner : answered_) {
        if (owner && owner->pending_) owner->setHitResults(*std::exchange(owner->pending_, std::nullopt));
    }
}

void InteractionDetector::reset() {
    keepNewest(0);
    currgroup_ = 0;
}

void InteractionDetector::dropOrphans() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < owners_.size(); ++i) {
        if (!owners_[i]) continue;
        if (kept != i) {
            queries_[kept] = std::move(queries_[i]);
            owners_[kept] = std::move(owners_[i]);
        }
        ++kept;
    }
    queries_.resize(kept);
    owners_.resize(kept);
}

void InteractionDetector::keepNewest(std::size_t count) {
    const auto trim = [count](auto& list) {
        if (list.size() > count) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(count));
    };
    trim(queries_);
    trim(owners_);
}

void InteractionDetector::addUpResults() {
    for (const auto& owner : owners_) owner->pending_.emplace();
    for (std::size_t i = 0; i < owners_.size(); ++i) {
        auto& totals = *owners_[i]->pending_;
        totals.hitcount += results_[i].hitcount;
        totals.hitmask |= results_[i].hitmask;
    }
}

}  // namespace storyrt
