/*
 * Handles the changes and comparisons that the inline functions of the header pass on. Both
 * `changeVariable` and `compareValues` first turn a value that is numeric text into a number by
 * calling themselves once more, then choose by operator or comparison. An operator whose operands
 * do not suit it leaves the variable as it was.
 */
#include "storyrt/fsm/operators.hpp"

#include <cmath>
#include <compare>

#include "storyrt/fsm/parameter.hpp"
#include "storyrt/host/system.hpp"

namespace storyrt {
namespace {

/// A variable can hold a text that reads as a number, when a save or the editor has put it there.
bool isNumericText(const Value& value) {
    return value.text() && toNumber(value);
}

Value asNumber(const Value& numericText) {
    // Callers test `isNumericText` first, so the 0 is not reached.
    return toNumber(numericText).value_or(0);
}

// Accepts whole numbers from 1 up: 6 passes, while 0, 2.5 and infinity do not.
bool isDrawable(double highest) {
    return std::isfinite(highest) && highest >= 1 && highest == std::floor(highest);
}

// Unlike kinds, and a NaN on either side, are unordered, for which all four ordering tests below
// are false.
std::partial_ordering order(const Value& left, const Value& right) {
    if (left.number() && right.number()) return *left.number() <=> *right.number();
    if (left.text() && right.text()) return *left.text() <=> *right.text();
    return std::partial_ordering::unordered;
}

}  // namespace

Operator toOperator(std::string_view name) {
    // The cast needs the names to stand in the order of the enumeration. A name that is not listed
    // gets their number, 9, which is `Unknown`.
    return static_cast<Operator>(positionAmong(operatorChoices, name));
}

Comparison toComparison(std::string_view name) {
    return static_cast<Comparison>(positionAmong(comparisonChoices, name));
}

void changeVariable(Variables& variables, Variables::Slot slot, Operator op, const Value& value, host::System& system) {
    // The second call gets a number, not a text, so it goes no deeper. This also makes `Set` store
    // "12" as the number 12.
    if (isNumericText(value)) return changeVariable(variables, slot, op, asNumber(value), system);

    const Value& variable = variables.get(slot);
    const auto right = value.number();
    switch (op) {
        case Operator::Set: variables.set(slot, value); break;
        case Operator::Add:
        case Operator::Subtract:
        case Operator::Multiply:
        case Operator::Divide:
            // The text is stored as a number first, for the next line to read through `variable`:
            // "5" plus 2 becomes 5, then 7.
            if (right && isNumericText(variable)) variables.set(slot, asNumber(variable));
            if (const auto left = variable.number(); left && right) variables.set(slot, calculate(*left, op, *right));
            break;
        case Operator::Negate:
            if (const auto number = variable.number()) variables.set(slot, -*number);
            break;
        case Operator::Toggle:
            if (const auto boolean = variable.boolean()) variables.set(slot, !*boolean);
            break;
        case Operator::Random:
            if (variable.present() && right && isDrawable(*right)) {
                // With a highest of 6, a random number of 0.5 gives 1 + floor(3) = 4. The 1 makes
                // the draw start at 1, not 0.
                variables.set(slot, 1 + std::floor(system.random() * *right));
            }
            break;
        case Operator::Undefine: variables.set(slot, Value()); break;
        case Operator::Unknown: break;
    }
}

bool compareValues(const Value& variable, Comparison comparison, const Value& value) {
    if (isNumericText(value)) return compareValues(variable, comparison, asNumber(value));

    switch (comparison) {
        case Comparison::Defined: return !variable.isNil();
        case Comparison::Undefined: return variable.isNil();
        case Comparison::Equals: return variable == value;
        case Comparison::NotEquals: return variable != value;
        case Comparison::LessThan: return std::is_lt(order(variable, value));
        case Comparison::GreaterThan: return std::is_gt(order(variable, value));
        case Comparison::LessThanOrEquals: return std::is_lteq(order(variable, value));
        case Comparison::GreaterThanOrEquals: return std::is_gteq(order(variable, value));
        default: return false;
    }
}

}  // namespace storyrt
