/*
 * Registers the conditions that compare a local or a global variable with a value. Preparation
 * turns the name into a slot, the operator into a comparison and the value into an operand; each
 * evaluation then only fetches and compares.
 */
#include "storyrt/commands/families.hpp"
#include "storyrt/fsm/operand.hpp"
#include "storyrt/fsm/operators.hpp"

namespace storyrt {
namespace {

using namespace parameters;

void addCompareCondition(Conditions& conditions, std::string_view key, std::string_view label, Scope scope) {
    conditions.addPrepared(key, {.label = label},
                           {text("Variable Name", "Name of the variable to compare."),
                            choice("Operator", comparisonChoices, "Equals", "Type of comparison."),
                            text("Value", "Value to compare against.")},
                           [scope](const Arguments& arguments, const Scopes& variables) {
                               // Without a name it is a variable that never exists, which even "" can.
                               const auto name = arguments.findText(0);
                               // An empty name still gets a slot, because a variable may be called
                               // "". Only a missing name leaves this empty.
                               const auto slot = name ? std::optional(variables[scope].slot(*name)) : std::nullopt;
                               const Comparison comparison = toComparison(arguments.text(1));
                               return [scope, slot, comparison,
                                       value = Operand(arguments.arg(2), variables)](const Call& call) {
                                   // Without a slot the comparison still runs, with nil as the
                                   // variable, so the operator decides the outcome instead of the
                                   // condition simply failing.
                                   const Value& variable = slot ? call.variables()[scope].get(*slot) : Value::nil();
                                   return compareVariableOp(variable, comparison, value.resolve(call.variables()));
                               };
                           });
}

}  // namespace

void addVariableConditions(Conditions& conditions) {
    addCompareCondition(conditions, "compareLocalVariableOp", "Compare Local Variable", Scope::Local);
    addCompareCondition(conditions, "compareGlobalVariableOp", "Compare Global Variable", Scope::Global);
}

}  // namespace storyrt
