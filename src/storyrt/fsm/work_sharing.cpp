#include "storyrt/fsm/work_sharing.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace storyrt {
namespace {

/// The same to the last bit: 0 and -0 are different arguments, and so are two tables that hold the same.
bool same(const Value& argument, const Value& other) {
    const auto number = argument.number();
    const auto otherNumber = other.number();
    if (number && otherNumber)
        return std::bit_cast<std::uint64_t>(*number) == std::bit_cast<std::uint64_t>(*otherNumber);
    return argument == other;
}

}  // namespace

void WorkSharing::finish(StateDef& state, const Variables& locals) {
    auto& kept = kept_[state.plan.get()];
    // The first is the state that made the plan, whose works the plan holds.
    const auto alike = std::ranges::find_if(kept, [&](const Bound& earlier) { return boundAlike(state, earlier); });
    state.ownWorks = alike != kept.begin();
    if (alike != kept.end()) {
        for (std::size_t index = 0; index < state.sources.size(); ++index) {
            state.sources[index].work = alike->state->sources[index].work;
        }
    } else if (kept.size() < maxKept) {
        kept.push_back({&state, &locals});
    }
    bound_.clear();
}

bool WorkSharing::boundAlike(const StateDef& state, const Bound& earlier) const {
    const auto& sources = state.sources;
    const auto& others = earlier.state->sources;
    if (sources.size() != others.size() || bound_.size() != sources.size()) return false;
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const CallSource& source = sources[index];
        const CallSource& other = others[index];
        if (!source.declaration || source.declaration != other.declaration ||
            !std::ranges::equal(source.site.values(), other.site.values(), same))
            return false;
        for (const auto& [name, slot] : bound_[index]) {
            if (earlier.locals->names().find(name) != slot) return false;
        }
    }
    return true;
}

}  // namespace storyrt
