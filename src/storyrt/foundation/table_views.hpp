#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "storyrt/foundation/table.hpp"

namespace storyrt {

/// Shows a table, and the tables in it, without giving them away. It follows what their owner writes.
class ReadOnlyView {
public:
    explicit ReadOnlyView(Value viewed) : viewed_(std::move(viewed)) {}

    ReadOnlyView get(const Value& key) const;
    /// Throws "attempt to update a read-only table".
    [[noreturn]] void set(const Value& key, const Value& value) const;

    Value::Kind kind() const { return viewed_.kind(); }
    /// Nil in place of a table.
    const Value& value() const { return viewed_.table() ? Value::nil() : viewed_; }

private:
    Value viewed_;
};

inline ReadOnlyView readonly(Value table) {
    return ReadOnlyView(std::move(table));
}

/// A table of defaults that inherits from several parents. Copies are the same class.
class TableClass {
public:
    class Instance;

    explicit TableClass(std::vector<TablePtr> parents) : parents_(std::move(parents)) {}

    /// Its own entry, else that of the first parent in which it is present. It keeps what it finds, so a later change
    /// in the parent is not seen.
    const Value& field(std::string_view name) const;
    Table& own() const { return *own_; }

    Instance instantiate(TablePtr record = nullptr) const;

private:
    std::vector<TablePtr> parents_;
    TablePtr own_ = Table::make();
};

/// A table that asks its class for the names it lacks.
class TableClass::Instance {
public:
    Instance(TableClass type, TablePtr record) : class_(std::move(type)), own_(std::move(record)) {}

    const Value& field(std::string_view name) const;
    Table& own() const { return *own_; }

private:
    TableClass class_;
    TablePtr own_;
};

inline TableClass createClass(std::vector<TablePtr> parents) {
    return TableClass(std::move(parents));
}

}  // namespace storyrt
