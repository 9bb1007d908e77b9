#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storyrt/foundation/result.hpp"
#include "storyrt/foundation/table.hpp"

namespace storyrt {

/// A new table with the same entries; any other value as it is.
Value shallowcopy(const Value& value);
/// Also copies the tables among the values, once for each time they are reached; keys stay the same.
/// Fails for a table that holds itself or nests deeper than `Ancestry::maxDepth`.
Result<Value> deepcopy(const Value& value);
/// A list of every table that the value reaches through entries, itself included, each once, in the order they are
/// reached.
TablePtr tablesOf(const Value& value);

/// `value` when it is present and of that kind, else `fallback`. Throws when a needed `fallback` is of another kind.
Value enforce_type(Value::Kind kind, const Value& value, const Value& fallback);
double enforce_number(const Value& value, double fallback = 0);
std::string enforce_string(const Value& value, std::string_view fallback = {});
Value enforce_table(const Value& value, const TablePtr& fallback = Table::make());
/// False counts as missing, and so gives `fallback`.
bool enforce_boolean(const Value& value, bool fallback = false);

constexpr bool startsWith(std::string_view text, std::string_view part) {
    return text.starts_with(part);
}

constexpr bool endsWith(std::string_view text, std::string_view part) {
    return text.ends_with(part);
}

/// "PACKAGE:PATH".
std::string uri(std::string_view path, std::string_view package = "*");

/// Numbers families of constants into a table, with one counter that runs on from family to family.
class Enumerator {
public:
    explicit Enumerator(Table& constants) : constants_(constants) {}

    /// The constant gets the counter's value. Throws when no call has given a `start` yet.
    void enumerate(std::string_view name, std::optional<double> start = {});
    /// The constant gets twice the counter's value: 0, 2, 4, 6, not powers of two.
    void flag(std::string_view name, std::optional<double> start = {});

private:
    double next(std::optional<double> start);

    Table& constants_;
    std::optional<double> counter_;
};

}  // namespace storyrt
