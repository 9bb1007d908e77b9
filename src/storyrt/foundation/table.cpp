/*
 * Keeps a table in two parts: a row for the positions 1 to n without a gap, and a keyed store for
 * the other entries. The key decides in `set` which part an entry goes to, and `append` takes
 * entries over from the keyed part once the row has grown up to them. Lookups rely on this split.
 * Pointers count their holders in the table itself, and `dismantle` empties tables that counting
 * alone would not free.
 */
#include "storyrt/foundation/table.hpp"

#include <cmath>
#include <vector>

namespace storyrt {
namespace {

// A key that is no number passes as 0, so only nil and not-a-number are refused.
bool isUsableKey(const Value& key) {
    return !key.isNil() && !std::isnan(key.number().value_or(0));
}

/// The key as a position from 1 to `last`; 0 when it is none.
std::size_t positionOf(const Value& key, std::size_t last) {
    const double number = key.number().value_or(0);
    // The range is tested before the cast, which is undefined for a number that does not fit. With
    // `last` 3, the key 2 gives 2, while 2.5 and 4 give 0.
    const bool inRange = number >= 1 && number <= static_cast<double>(last);
    return inRange && number == std::floor(number) ? static_cast<std::size_t>(number) : 0;
}

Value keyOf(std::size_t position) {
    return static_cast<double>(position);
}

}  // namespace

TablePtr::TablePtr(Table* table) noexcept : table_(table) {
    if (table_) Table::hold(*table_);
}

TablePtr::~TablePtr() {
    if (table_) Table::letGo(table_);
}

std::size_t TablePtr::holderCount() const noexcept {
    return table_ ? table_->holders_.count.load(std::memory_order_relaxed) : 0;
}

TablePtr Table::list(std::initializer_list<Value> values) {
    auto table = make();
    std::size_t position = 0;
    for (const auto& value : values) table->set(keyOf(++position), value);
    return table;
}

TablePtr Table::record(std::initializer_list<std::pair<Value, Value>> entries) {
    auto table = make();
    for (const auto& [key, value] : entries) table->set(key, value);
    return table;
}

const Value& Table::get(const Value& key) const {
    if (const auto position = positionOf(key, items_.size())) return items_[position - 1];
    const Value* found = isUsableKey(key) ? keyed_.find(key) : nullptr;
    return found ? *found : Value::nil();
}

const Value& Table::field(std::string_view name) const {
    const Value* found = keyed_.find(name);
    return found ? *found : Value::nil();
}

const Value& Table::at(std::size_t position) const {
    return get(keyOf(position));
}

void Table::set(Value key, Value value) {
    if (!isUsableKey(key)) return;
    // One position past the end counts too: with 3 items the key 4 is appended, while 5 gives 0
    // and becomes a keyed entry.
    const auto position = positionOf(key, items_.size() + 1);
    if (position > items_.size()) {
        append(std::move(value));
    } else if (position == 0 && value.isNil()) {
        keyed_.erase(key);
    } else if (position == 0) {
        keyed_.assign(std::move(key), std::move(value));
    } else if (!value.isNil()) {
        items_[position - 1] = std::move(value);
    } else {
        // The list now ends at the gap; what followed it goes on under its number.
        for (auto later = position; later < items_.size(); ++later) {
            // Storing nil at 2 in a list a, b, c puts c under the key 3 and leaves a alone in the
            // row.
            keyed_.assign(keyOf(later + 1), std::move(items_[later]));
        }
        items_.truncate(position - 1);
    }
}

void Table::append(Value value) {
    if (value.isNil()) return;
    items_.insert(items_.end(), std::move(value));
    // Entries stored ahead of their turn join the row: with items at 1 and 2 and a keyed 4,
    // appending the third brings in the fourth as well. The first missing number ends this.
    while (!keyed_.empty()) {
        Value follower = keyed_.take(keyOf(items_.size() + 1));
        if (follower.isNil()) return;
        items_.insert(items_.end(), std::move(follower));
    }
}

void Table::clear() {
    items_ = {};
    keyed_.clear();
}

Table& Table::ensure(std::string_view name) {
    if (!field(name).table()) set(name, make());
    return *field(name).table();
}

void dismantle(const Value& root) {
    // A list of pending values replaces recursion, so deep nesting does not use up the call stack.
    std::vector<Value> pending{root};
    while (!pending.empty()) {
        const Value next = std::move(pending.back());
        pending.pop_back();
        Table* table = next.table();
        if (!table) continue;
        pending.insert(pending.end(), table->items().begin(), table->items().end());
        for (const auto& [key, value] : table->keyed()) pending.insert(pending.end(), {key, value});
        // The values are held in `pending` by now, so emptying this table does not free a whole
        // chain at once. A table met again has nothing left to add, which ends cycles.
        table->clear();
    }
}

}  // namespace storyrt
