#pragma once

#include <algorithm>
#include <vector>

#include "storyrt/foundation/result.hpp"
#include "storyrt/foundation/weight.hpp"

namespace storyrt {

/// The tables that a recursive walk is inside of. It stops the walk before a cycle or deep nesting exhausts the stack,
/// and before tables that are shared many times over unfold to more than memory holds.
class Ancestry {
public:
    static constexpr std::size_t maxDepth = 100;
    static constexpr std::size_t maxWeight = 2'000'000;

    /// After a success, call `leave` when the table is done.
    Result<> enter(const Table& table) {
        if (std::find(tables_.begin(), tables_.end(), &table) != tables_.end()) return Failure{"a table holds itself"};
        if (tables_.size() == maxDepth) return Failure{"tables are nested too deeply"};
        weight_ += weight(table, 1, maxWeight);
        if (weight_ > maxWeight) return Failure{"tables unfold to too many entries"};
        tables_.push_back(&table);
        return {};
    }
    void leave() { tables_.pop_back(); }

private:
    std::vector<const Table*> tables_;
    std::size_t weight_ = 0;
};

}  // namespace storyrt
