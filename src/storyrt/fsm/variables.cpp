/*
 * Finds story variables by name and converts them to and from tables, over numbered slots of which
 * the first four lie in the object and the rest in `far_`.
 */
#include "storyrt/fsm/variables.hpp"

#include "storyrt/foundation/table.hpp"

namespace storyrt {

// Looking up an unknown name gives nil and, unlike `slot`, hands out no slot.
const Value& Variables::get(std::string_view name) const {
    const auto index = names_->find(name);
    return index ? get(static_cast<Slot>(*index)) : Value::nil();
}

void Variables::makeRoom() {
    const std::size_t slots = names_->all().size();
    // Six slots need two places in `far_`; up to four need none.
    if (slots > nearSlots) far_.resize(slots - nearSlots);
}

std::vector<std::pair<std::string, Value>> Variables::list() const {
    std::vector<std::pair<std::string, Value>> existing;
    for (const auto& [name, index] : names_->all()) {
        const Value& value = get(static_cast<Slot>(index));
        if (!value.isNil()) existing.emplace_back(name, value);
    }
    return existing;
}

TablePtr Variables::toTable() const {
    auto table = Table::make();
    for (const auto& [name, value] : list()) table->set(name, value);
    return table;
}

void Variables::assign(const Table& table) {
    // Old values go first, so that a variable missing from the table ceases to exist; `far_` keeps
    // its size.
    near_.fill(Value());
    far_.assign(far_.size(), Value());
    for (const auto& [key, value] : table.keyed()) {
        if (const auto name = key.text()) set(*name, value);
    }
}

}  // namespace storyrt
