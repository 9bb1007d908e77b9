#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace storyrt {

class FSMState;

using Predicate = std::function<bool(const FSMState&)>;

/// Holds unless one of the predicates does not; they are asked in order.
inline Predicate AND(std::vector<Predicate> predicates) {
    return [all = std::move(predicates)](const FSMState& state) {
        return std::ranges::all_of(all, [&](const Predicate& holds) { return holds(state); });
    };
}

/// Holds when one of the predicates does; they are asked in order.
inline Predicate OR(std::vector<Predicate> predicates) {
    return [all = std::move(predicates)](const FSMState& state) {
        return std::ranges::any_of(all, [&](const Predicate& holds) { return holds(state); });
    };
}

}  // namespace storyrt
