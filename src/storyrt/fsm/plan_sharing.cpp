/*
 * Gives states of equal key one plan: `begin` makes the key and an empty plan, the caller fills
 * it, and `finish` keeps it or returns the one kept earlier.
 */
#include "storyrt/fsm/plan_sharing.hpp"

#include "storyrt/fsm/content_key.hpp"

namespace storyrt {

PlanSharing::Reading PlanSharing::begin(const Value& definition, bool shareable) {
    auto key = shareable ? planKey(definition) : std::nullopt;
    const bool seenBefore = key && plans_.contains(*key);
    std::pmr::memory_resource& memory = seenBefore ? static_cast<std::pmr::memory_resource&>(aside_) : kept_;
    // The memory is named twice, for the plan object and for its lists.
    return {std::move(key), std::allocate_shared<StatePlan>(std::pmr::polymorphic_allocator<>(&memory), memory)};
}

std::shared_ptr<const StatePlan> PlanSharing::finish(Reading& reading, bool cutShort) {
    if (!reading.key || cutShort) return std::move(reading.plan);
    const auto [kept, isNew] = plans_.try_emplace(std::move(*reading.key), reading.plan);
    if (isNew) keyBytes_ += kept->first.size();
    return kept->second;
}

}  // namespace storyrt
