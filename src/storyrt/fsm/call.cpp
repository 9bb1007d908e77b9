/*
 * Reads the arguments of commands and conditions, converting between numbers and texts where
 * content may use either. Readers that meet a wrong kind go through `report`, which marks the
 * argument in the site's `Remembered`, so that later calls from the same site stay quiet.
 */
#include "storyrt/fsm/call.hpp"

#include <fmt/core.h>

#include "storyrt/fsm/fsm_state.hpp"

namespace storyrt {

bool Arguments::flag(std::size_t index, bool fallback) const {
    const Value& value = arg(index);
    // No conversion here: the number 1 or the text "true" gives the fallback and a warning.
    if (const auto boolean = value.boolean()) return *boolean;
    if (!value.isNil()) {
        report(index, Value::Kind::Boolean, fallback ? "using true (the default)" : "using false (the default)");
    }
    return fallback;
}

std::optional<double> Arguments::findNumber(std::size_t index) const {
    const Value& value = arg(index);
    if (const auto read = toNumber(value)) return read;
    const bool blank = value.text() && value.text()->empty();
    // Nil, false and the empty text count as left out, so they give no warning; `true` does.
    if (value.present() && !blank) report(index, Value::Kind::Number);
    return std::nullopt;
}

Vector3 Arguments::vector3(std::size_t first, Vector3 fallback) const {
    return {number(first, fallback.x), number(first + 1, fallback.y), number(first + 2, fallback.z)};
}

std::optional<std::string_view> Arguments::findText(std::size_t index) const {
    const Value& value = arg(index);
    if (value.text()) return *value.text();
    if (value.number()) {
        // The view that is returned needs a text that outlives this method, so the spelling is
        // kept in the site. A map leaves its entries in place when others are added, so views of
        // other arguments stay valid.
        auto& spelled = site_.remembered().numbersAsText[index];
        if (spelled.empty()) spelled = toText(value);
        return spelled;
    }
    if (value.present()) report(index, Value::Kind::Text);
    return std::nullopt;
}

bool Arguments::reads(std::size_t index, Value::Kind kind) const {
    const Value& value = arg(index);
    // Follows `findNumber`, so the text "12" passes as a number. Below, a number passes as a text,
    // as in `findText`.
    if (kind == Value::Kind::Number) return toNumber(value).has_value();
    return value.kind() == kind || (kind == Value::Kind::Text && value.number());
}

bool Arguments::require(std::size_t index, Value::Kind kind) const {
    if (reads(index, kind)) return true;
    report(index, kind, "not running it (a condition then fails)");
    return false;
}

void Arguments::warn(std::string_view problem) const {
    place_.warn(fmt::format("{}: {}", toText(place_.entry()[1]), problem));
}

void Arguments::report(std::size_t index, Value::Kind expected, std::string_view instead) const {
    // The bitset has no place for an index beyond `maxArguments`, and its `operator[]` does not
    // check.
    if (index >= maxArguments) return;
    auto& reported = site_.remembered().reported;
    // One mark for each argument, whatever kind was expected: after a warning about a number,
    // reading the same argument as a text adds none.
    if (reported[index]) return;
    reported[index] = true;
    const auto found = arg(index).isNil() ? "nothing" : fmt::format("a {}", kindName(arg(index).kind()));
    // Positions count from 0 in code and from 1 in the message, as in the definition's tables.
    warn(fmt::format("expected a {} as argument {}, found {}; {}", kindName(expected), index + 1, found, instead));
}

FSM& Call::machine() const {
    return state_.owner();
}

}  // namespace storyrt
