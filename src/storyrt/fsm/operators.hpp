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

/// Changes a variable with a resolved value. Operands that the operator does not define change nothing.
/// `system` is the source of random numbers.
void setVariableOp(Variables& variables, Variables::Slot slot, Operator op, const Value& value, host::System& system);

/// Compares a variable's content with a resolved value. Only two numbers or two texts have an order.
bool compareVariableOp(const Value& variable, Comparison comparison, const Value& value);

}  // namespace storyrt
