// Any text into the table text reader. What it accepts must survive being written and read again.

#include "storyrt/foundation/table.hpp"

#include <algorithm>

#include "storyrt/foundation/table_text.hpp"
#include "support/check.hpp"

using namespace storyrt;
using namespace storyrt::fuzz;

namespace {

/// Whether a round trip keeps every key apart and in order: numbers are rounded, and tables are ordered by address.
bool hasStableKeys(const Value& value) {
    const Table* table = value.table();
    if (!table) return true;
    for (const auto& [key, entry] : table->keyed()) {
        const bool rounded = key.number() && toNumber(toText(key)) != key.number();
        if (key.table() || rounded || !hasStableKeys(entry)) return false;
    }
    return std::all_of(table->items().begin(), table->items().end(), hasStableKeys);
}

std::string written(const Value& value) {
    const auto text = table_text::val_to_str(value);
    check(static_cast<bool>(text), "what was read can be written");
    return *text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto value = table_text::read(asText(data, size));
    if (!value) return 0;

    const std::string text = written(*value);
    const auto again = table_text::read(text);
    check(static_cast<bool>(again), "what was written can be read");
    check(!value->text() || *again == *value, "a text reads back unchanged");
    check(!hasStableKeys(*value) || written(*again) == text, "a second round trip changes nothing");
    return 0;
}
