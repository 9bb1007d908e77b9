#pragma once

#include <initializer_list>
#include <utility>

#include "storyrt/foundation/keyed.hpp"
#include "storyrt/foundation/row.hpp"
#include "storyrt/foundation/value.hpp"

namespace storyrt {

/// An open record: a list of values at the positions 1, 2, 3 ... and further values under keys.
/// It never holds nil: storing nil removes the entry.
class Table {
public:
    static TablePtr make() { return std::make_shared<Table>(); }
    /// The values at the positions 1, 2, 3 ...; a nil leaves its position empty.
    static TablePtr list(std::initializer_list<Value> values);
    static TablePtr record(std::initializer_list<std::pair<Value, Value>> entries);

    /// Nil when there is no such entry.
    const Value& get(const Value& key) const;
    const Value& field(std::string_view name) const;
    const Value& at(std::size_t position) const;

    /// A key that is nil or not-a-number stores nothing.
    void set(Value key, Value value);
    void append(Value value);
    void clear();
    /// Room for a list of that many items and for that many other entries, so that filling it takes no more memory
    /// than it needs.
    void reserve(std::size_t items, std::size_t keyed = 0) {
        items_.reserve(items);
        keyed_.reserve(keyed);
    }

    /// The table under `name`, made when something else or nothing is there.
    Table& ensure(std::string_view name);

    /// The values from position 1 up to the first empty position.
    const Row<Value>& items() const { return items_; }
    /// Every other entry.
    const Keyed& keyed() const { return keyed_; }
    bool empty() const { return items_.empty() && keyed_.empty(); }

private:
    Row<Value> items_;
    Keyed keyed_;
};

/// Empties every table that `root` reaches, which frees tables that hold each other or are nested very deeply.
void dismantle(const Value& root);

}  // namespace storyrt
