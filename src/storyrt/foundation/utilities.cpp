/*
 * Copies tables, collects the tables a value reaches, replaces values of the wrong kind and
 * numbers constants. Both walks must cope with tables that hold each other: `deepcopy` recurses
 * and lets `Ancestry` refuse them, while `tablesOf` remembers what it has seen and so comes to an
 * end.
 */
#include "storyrt/foundation/utilities.hpp"

#include <stdexcept>
#include <unordered_set>

#include <fmt/core.h>

#include "storyrt/foundation/ancestry.hpp"

namespace storyrt {
namespace {

Result<Value> copyTree(const Value& value, Ancestry& ancestry) {
    const Table* source = value.table();
    if (!source) return value;
    // Paired with `leave` below. The early returns skip that, which does no harm because a failure
    // ends the whole copy.
    if (const auto entered = ancestry.enter(*source); !entered) return entered.failure();

    auto copy = Table::make();
    for (const Value& item : source->items()) {
        auto branch = copyTree(item, ancestry);
        if (!branch) return branch;
        // Items hold no nil, so each copy lands at the position of its source.
        copy->append(std::move(*branch));
    }
    for (const auto& [key, entry] : source->keyed()) {
        auto branch = copyTree(entry, ancestry);
        if (!branch) return branch;
        copy->set(key, std::move(*branch));
    }
    ancestry.leave();
    return Value(std::move(copy));
}

}  // namespace

Value shallowcopy(const Value& value) {
    return value.table() ? Table::make(*value.table()) : value;
}

Result<Value> deepcopy(const Value& value) {
    Ancestry ancestry;
    return copyTree(value, ancestry);
}

TablePtr tablesOf(const Value& value) {
    auto found = Table::make();
    std::unordered_set<const Table*> seen;
    const auto add = [&](const Value& entry) {
        // `second` is true only at the first meeting, so a table is listed once however often it
        // is held.
        if (entry.table() && seen.insert(entry.table()).second) found->append(entry);
    };
    add(value);
    // The list grows meanwhile.
    for (std::size_t position = 1; position <= found->items().size(); ++position) {
        // `found` is both the result and the queue. This refers to the table itself and not to its
        // slot in `found`, so it stays valid when `add` makes the list move its memory. For A and
        // B that hold each other, the list is A, B.
        const Table& table = *found->at(position).table();
        for (const Value& item : table.items()) add(item);
        for (const auto& entry : table.keyed()) add(entry.second);
    }
    return found;
}

Value enforce_type(Value::Kind kind, const Value& value, const Value& fallback) {
    if (value.present() && value.kind() == kind) return value;
    // Checked only when the fallback is needed, so a wrong one goes unnoticed while the values
    // fit.
    if (fallback.kind() != kind) throw std::invalid_argument(fmt::format("the default is no {}", kindName(kind)));
    return fallback;
}

double enforce_number(const Value& value, double fallback) {
    return value.number().value_or(fallback);
}

std::string enforce_string(const Value& value, std::string_view fallback) {
    return std::string(value.text().value_or(fallback));
}

Value enforce_table(const Value& value, const TablePtr& fallback) {
    // A null `fallback` becomes nil, so it throws when `value` is no table.
    return enforce_type(Value::Kind::Table, value, fallback);
}

bool enforce_boolean(const Value& value, bool fallback) {
    return value.boolean().value_or(false) || fallback;
}

std::string uri(std::string_view path, std::string_view package) {
    return fmt::format("{}:{}", package, path);
}

void Enumerator::enumerate(std::string_view name, std::optional<double> start) {
    constants_.set(name, next(start));
}

void Enumerator::flag(std::string_view name, std::optional<double> start) {
    // Only the constant is doubled, while the counter moves by one: a flag with start 3 gets 6,
    // and a plain constant after it gets 4.
    constants_.set(name, 2 * next(start));
}

double Enumerator::next(std::optional<double> start) {
    if (start) counter_ = start;
    if (!counter_) throw std::logic_error("the first constant needs a start");
    // Hands out the present count and then steps on, so a start is itself the first number used.
    return (*counter_)++;
}

}  // namespace storyrt
