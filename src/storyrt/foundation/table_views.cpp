/*
 * Answers lookups on behalf of other tables: a view wraps each result in a view again, and an
 * instance asks its class, which asks its parents.
 */
#include "storyrt/foundation/table_views.hpp"

#include <stdexcept>

namespace storyrt {

ReadOnlyView ReadOnlyView::get(const Value& key) const {
    return ReadOnlyView(viewed_.table() ? viewed_.table()->get(key) : Value::nil());
}

void ReadOnlyView::set(const Value&, const Value&) const {
    throw std::logic_error("\nattempt to update a read-only table\n");
}

const Value& TableClass::field(std::string_view name) const {
    for (const TablePtr& parent : parents_) {
        // Tested in each round, so an entry copied from one parent ends the search before the
        // next.
        if (!own_->field(name).isNil()) break;
        if (parent && parent->field(name).present()) own_->set(name, parent->field(name));
    }
    return own_->field(name);
}

TableClass::Instance TableClass::instantiate(TablePtr record) const {
    return {*this, record ? std::move(record) : Table::make()};
}

const Value& TableClass::Instance::field(std::string_view name) const {
    const Value& value = own_->field(name);
    // The class's value is not copied into the instance.
    return value.isNil() ? class_.field(name) : value;
}

}  // namespace storyrt
