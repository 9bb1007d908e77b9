#pragma once

#include <string_view>

#include "storyrt/fsm/variables.hpp"

namespace storyrt {

namespace host {
class System;
}

enum class Operator { Set, Add, Subtract, Multiply, Divide, Negate, Toggle, Random, Undefine, Unknown };

enum class Comparison {
    Equals,
    NotEquals,
    LessThan,
    GreaterThan,
    LessThanOrEquals,
    GreaterThanOrEquals,
    Defined,
    Undefined,
    Unknown,
};

/// The names that content uses, in the order of the enumerations.
constexpr std::string_view operatorChoices = "Set|Add|Subtract|Multiply|Divide|Negate|Toggle|Random|Undefine";
constexpr std::string_view comparisonChoices =
    "Equals|NotEquals|LessThan|GreaterThan|LessThanOrEquals|GreaterThanOrEquals|Defined|Undefined";

Operator toOperator(std::string_view name);
Comparison toComparison(std::string_view name);

/// For "Add", "Subtract", "Multiply" and "Divide".
inline double calculate(double left, Operator op, double right) {
    switch (op) {
        case Operator::Add: return left + right;
        case Operator::Subtract: return left - right;
        case Operator::Multiply: return left * right;
        default: return left / right;
    }
}

/// What `setVariableOp` does in all cases but arithmetic on two numbers.
void changeVariable(Variables& variables, Variables::Slot slot, Operator op, const Value& value, host::System& system);

/// Changes a variable with a resolved value. Operands that the operator does not define change nothing.
/// `system` is the source of random numbers.
inline void setVariableOp(Variables& variables, Variables::Slot slot, Operator op, const Value& value,
                          host::System& system) {
    const bool arithmetic = op >= Operator::Add && op <= Operator::Divide;
    const Value& variable = variables.get(slot);
    if (arithmetic && variable.kind() == Value::Kind::Number && value.kind() == Value::Kind::Number) {
        variables.set(slot, calculate(*variable.number(), op, *value.number()));
    } else {
        changeVariable(variables, slot, op, value, system);
    }
}

/// What `compareVariableOp` does in all cases but two numbers.
bool compareValues(const Value& variable, Comparison comparison, const Value& value);

/// Compares a variable's content with a resolved value. Only two numbers or two texts have an order.
inline bool compareVariableOp(const Value& variable, Comparison comparison, const Value& value) {
    if (variable.kind() != Value::Kind::Number || value.kind() != Value::Kind::Number) {
        return compareValues(variable, comparison, value);
    }
    const double left = *variable.number();
    const double right = *value.number();
    switch (comparison) {
        case Comparison::Equals: return left == right;
        case Comparison::NotEquals: return left != right;
        case Comparison::LessThan: return left < right;
        case Comparison::GreaterThan: return left > right;
        case Comparison::LessThanOrEquals: return left <= right;
        case Comparison::GreaterThanOrEquals: return left >= right;
        case Comparison::Defined: return true;
        default: return false;
    }
}

}  // namespace storyrt
