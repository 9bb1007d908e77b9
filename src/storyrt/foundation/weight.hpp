#pragma once

#include <cstddef>

#include "storyrt/foundation/value.hpp"

namespace storyrt {

/// What copying a value costs beyond its place, in units of about one table entry: 0 for all but a long text.
std::size_t textWeight(const Value& value);

/// What it costs to read a value down to `depth` levels of tables: a unit for each entry, and the weight of each text.
/// A shared table counts wherever it stands. The count stops soon after it has passed `limit`.
std::size_t weight(const Value& value, int depth, std::size_t limit);
std::size_t weight(const Table& table, int depth, std::size_t limit);

}  // namespace storyrt
