#pragma once

#include <atomic>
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
    static TablePtr make() { return TablePtr(new Table); }
    /// A table of the same entries, which holds the same tables.
    static TablePtr make(const Table& original) { return TablePtr(new Table(original)); }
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
    friend class TablePtr;
    friend class Value;

    /// For those that hold a table: the last to let go gives it back.
    static void hold(const Table& table) noexcept { table.holders_.count.fetch_add(1, std::memory_order_relaxed); }
    static void letGo(const Table* table) noexcept {
        if (table->holders_.count.fetch_sub(1, std::memory_order_acq_rel) == 1) delete table;
    }

    /// A copy of a table starts with none.
    struct Holders {
        std::atomic<std::size_t> count{0};
        Holders() = default;
        Holders(const Holders&) noexcept {}
        Holders& operator=(const Holders&) noexcept { return *this; }
    };

    Row<Value> items_;
    Keyed keyed_;
    mutable Holders holders_;
};

/// Empties every table that `root` reaches, which frees tables that hold each other or are nested very deeply.
void dismantle(const Value& root);

}  // namespace storyrt
