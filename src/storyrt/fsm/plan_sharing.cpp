#include "storyrt/fsm/plan_sharing.hpp"

#include <algorithm>
#include <cstring>

#include "storyrt/fsm/content_key.hpp"

namespace storyrt {
namespace {

void put(std::string& key, std::size_t number) {
    char bytes[sizeof number];
    std::memcpy(bytes, &number, sizeof number);
    key.append(bytes, sizeof number);
}

/// Each name with its length, so that no two lists read alike.
std::string slotsKey(const Names::Met& bound) {
    std::string key;
    for (const auto& [name, slot] : bound) {
        put(key, name.size());
        key.append(name);
        put(key, slot);
    }
    return key;
}

/// A command that keeps a table of its arguments keeps that very table.
bool keepsTable(const CallSource& source) {
    return std::ranges::any_of(source.arguments, [](const Value& argument) { return argument.table(); });
}

}  // namespace

PlanSharing::Reading::Reading(std::optional<std::string> content, std::shared_ptr<StatePlan> plan, Variables& locals)
    : content_(std::move(content)), plan_(std::move(plan)), locals_(locals) {
    locals_.noteSlotsIn(&bound_);
}

PlanSharing::Reading PlanSharing::begin(const Value& definition, Variables& locals, bool shareable) {
    auto content = shareable ? contentKey(definition) : std::nullopt;
    const bool seenBefore = content && plans_.contains(*content);
    std::pmr::memory_resource& memory = seenBefore ? static_cast<std::pmr::memory_resource&>(aside_) : kept_;
    auto plan = std::allocate_shared<StatePlan>(std::pmr::polymorphic_allocator<>(&memory), memory);
    return {std::move(content), std::move(plan), locals};
}

std::shared_ptr<const StatePlan> PlanSharing::finish(Reading& reading, std::span<const CallSource> sources,
                                                     bool cutShort) {
    reading.locals_.noteSlotsIn(nullptr);
    StatePlan& plan = *reading.plan_;
    plan.sourceCount = sources.size();
    if (!reading.content_ || cutShort || std::ranges::any_of(sources, keepsTable)) return std::move(reading.plan_);

    std::string slots = slotsKey(reading.bound_);
    auto& alike = plans_[*reading.content_];
    for (const Kept& kept : alike) {
        if (kept.slots == slots && kept.plan->sourceCount == plan.sourceCount) return kept.plan;
    }
    if (alike.empty()) keyBytes_ += reading.content_->size();
    keyBytes_ += slots.size();
    ++count_;
    return alike.emplace_back(Kept{std::move(slots), std::move(reading.plan_)}).plan;
}

}  // namespace storyrt
