/*
 * Answers the trigger queries of a frame as one batch: owners add shapes, `evaluate` passes them
 * to the engine together, sums the results for each owner and hands out the totals. Each way out
 * of `evaluate` empties the batch or cuts it down, so unanswered queries cannot pile up without
 * limit.
 */
#include "storyrt/interaction/interaction_detector.hpp"

#include <fmt/core.h>

#include "storyrt/interaction/trigger_component.hpp"

namespace storyrt {
namespace {

/// The engine may test each against every other.
constexpr std::size_t maxQueries = 10'000;

}  // namespace

void InteractionDetector::add(TriggerComponent& owner, host::Query::Shape shape, std::uint32_t layers,
                              std::uint32_t mask) {
    batch_.add(owner, {.shape = std::move(shape), .layers = layers, .mask = mask});
}

void InteractionDetector::evaluate() {
    // Goes before the count, so that queries of destroyed owners take no places from living ones.
    batch_.dropOrphans();
    if (batch_.size() > maxQueries) {
        Log(host_.log())
            .warning(fmt::format("More than {0} triggers in a frame; only the newest {0} are tested", maxQueries));
        batch_.keepNewest(maxQueries);
    }
    results_.clear();
    auto* service = host_.trigger();
    if (!service || !service->evaluate(batch_.queries(), results_)) {
        batch_.holdOver(maxUnanswered);
        return;
    }
    if (const std::size_t asked = batch_.size(); results_.size() != asked) {
        batch_.clear();
        throw std::runtime_error(fmt::format("the engine gave {} results for {} queries", results_.size(), asked));
    }
    batch_.addUp(results_, answers_);
    // Emptied before the events below, so that a query added by one of them stays for the next
    // evaluation.
    batch_.clear();

    // An owner's event may destroy any other owner, or reset the detector.
    for (const auto& [owner, totals] : answers_) {
        if (owner) owner->setHitResults(totals);
    }
}

void InteractionDetector::reset() {
    batch_.clear();
    currgroup_ = 0;
}

}  // namespace storyrt
