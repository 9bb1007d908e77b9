/*
 * Reads an argument once into either a pair of slots or a literal, so that later lookups need no
 * parsing. The text after "@" is turned into a slot in both scopes at once, and which of the two
 * counts is decided anew at each lookup.
 */
#include "storyrt/fsm/operand.hpp"

#include <algorithm>

namespace storyrt {
namespace {

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// Empty when the argument is no reference.
std::string_view referencedName(const Value& argument) {
    if (!argument.text() || !argument.text()->starts_with('@')) return {};
    // A lone "@" leaves an empty name, which the caller takes for no reference.
    const auto name = std::string_view(*argument.text()).substr(1);
    return std::all_of(name.begin(), name.end(), isNameCharacter) ? name : std::string_view();
}

}  // namespace

Operand::Operand(const Value& argument, const Scopes& scopes) {
    if (const auto name = referencedName(argument); !name.empty()) {
        reference_ = {scopes.locals.slot(name), scopes.globals.slot(name)};
    } else if (const auto number = toNumber(argument)) {
        literal_ = *number;
    } else {
        literal_ = argument;
    }
}

const Value& Operand::lookUp(const Scopes& scopes) const {
    if (const Value& local = scopes.locals.get(reference_->local); local.present()) return local;
    const Value& global = scopes.globals.get(reference_->global);
    return global.present() ? global : Value::nil();
}

Value resolveValue(Variables& locals, Variables& globals, const Value& argument) {
    const Scopes scopes{locals, globals};
    // The operand ends with this call, so its result is returned by value.
    return Operand(argument, scopes).resolve(scopes);
}

}  // namespace storyrt
