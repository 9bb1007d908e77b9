#include "storyrt/fsm/operators.hpp"

#include <cmath>
#include <compare>

#include "storyrt/host/system.hpp"

namespace storyrt {
namespace {

/// The position of `name` among choices joined by bars; their number when it is none of them.
int positionAmong(std::string_view choices, std::string_view name) {
    for (int position = 0;; ++position) {
        const auto bar = choices.find('|');
        if (choices.substr(0, bar) == name) return position;
        if (bar == std::string_view::npos) return position + 1;
        choices.remove_prefix(bar + 1);
    }
}

/// A variable can hold a text that reads as a number: a save or the editor may have put it there.
std::optional<double> asNumber(const Value& value) {
    return value.text() ? toNumber(value) : value.number();
}

std::optional<double> draw(double highest, host::System& system) {
    if (!std::isfinite(highest) || highest < 1 || highest != std::floor(highest)) return std::nullopt;
    return 1 + std::floor(system.random() * highest);
}

std::optional<double> calculate(double left, Operator op, double right) {
    switch (op) {
        case Operator::Add: return left + right;
        case Operator::Subtract: return left - right;
        case Operator::Multiply: return left * right;
        case Operator::Divide: return left / right;
        default: return std::nullopt;
    }
}

std::partial_ordering order(const Value& variable, const Value& value) {
    if (const auto right = asNumber(value)) {
        const auto left = variable.number();
        return left ? *left <=> *right : std::partial_ordering::unordered;
    }
    if (variable.text() && value.text()) return *variable.text() <=> *value.text();
    return std::partial_ordering::unordered;
}

bool equal(const Value& variable, const Value& value) {
    const auto right = asNumber(value);
    return right ? variable.number() == right : variable == value;
}

}  // namespace

Operator toOperator(std::string_view name) {
    return static_cast<Operator>(positionAmong(operatorChoices, name));
}

Comparison toComparison(std::string_view name) {
    return static_cast<Comparison>(positionAmong(comparisonChoices, name));
}

void setVariableOp(Variables& variables, Variables::Slot slot, Operator op, const Value& value, host::System& system) {
    const Value& variable = variables.get(slot);
    const auto right = asNumber(value);
    const auto store = [&](auto result) {
        if (result) variables.set(slot, *result);
    };
    switch (op) {
        case Operator::Set: variables.set(slot, right ? Value(*right) : value); break;
        case Operator::Undefine: variables.set(slot, Value()); break;
        case Operator::Toggle:
            if (const auto boolean = variable.boolean()) variables.set(slot, !*boolean);
            break;
        case Operator::Negate:
            if (const auto number = variable.number()) variables.set(slot, -*number);
            break;
        case Operator::Random:
            if (variable.present() && right) store(draw(*right, system));
            break;
        default:
            if (const auto left = asNumber(variable); left && right) store(calculate(*left, op, *right));
    }
}

bool compareVariableOp(const Value& variable, Comparison comparison, const Value& value) {
    switch (comparison) {
        case Comparison::Defined: return !variable.isNil();
        case Comparison::Undefined: return variable.isNil();
        case Comparison::Equals: return equal(variable, value);
        case Comparison::NotEquals: return !equal(variable, value);
        case Comparison::LessThan: return std::is_lt(order(variable, value));
        case Comparison::GreaterThan: return std::is_gt(order(variable, value));
        case Comparison::LessThanOrEquals: return std::is_lteq(order(variable, value));
        case Comparison::GreaterThanOrEquals: return std::is_gteq(order(variable, value));
        default: return false;
    }
}

}  // namespace storyrt
