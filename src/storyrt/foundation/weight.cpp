/*
 * Estimates the cost of reading or copying content by walking its tables, with two overloads of
 * `weight` that call each other: one takes a value, the other the entries of a table.
 */
#include "storyrt/foundation/weight.hpp"

#include "storyrt/foundation/table.hpp"

namespace storyrt {

std::size_t textWeight(const Value& value) {
    constexpr std::size_t bytesPerUnit = 128;
    // Whole units only: 127 bytes weigh 0, and 300 weigh 2.
    return value.text() ? value.text()->size() / bytesPerUnit : 0;
}

std::size_t weight(const Value& value, int depth, std::size_t limit) {
    // At depth 0 a table weighs nothing itself; its holder has already counted one unit for the
    // entry.
    return value.table() && depth > 0 ? weight(*value.table(), depth, limit) : textWeight(value);
}

std::size_t weight(const Table& table, int depth, std::size_t limit) {
    std::size_t sum = 0;
    for (const Value& item : table.items()) {
        // Must come before the subtraction below, which would wrap round if `sum` were beyond
        // `limit`.
        if (sum > limit) return sum;
        sum += 1 + weight(item, depth - 1, limit - sum);
    }
    for (const auto& [key, entry] : table.keyed()) {
        if (sum > limit) return sum;
        sum += 1 + textWeight(key) + weight(entry, depth - 1, limit - sum);
    }
    return sum;
}

}  // namespace storyrt
