#include "storyrt/commands/families.hpp"
#include "storyrt/fsm/operand.hpp"
#include "storyrt/fsm/operators.hpp"

namespace storyrt {
namespace {

using namespace parameters;

void addCompareCondition(Conditions& conditions, std::string_view key, std::string_view label, Scope scope) {
    conditions.addPrepared(key, {.label = label},
                           {text("Variable Name", "Name of the variable to compare.").required(),
                            choice("Operator", comparisonChoices, "Equals", "Type of comparison.").required(),
                            text("Value", "Value to compare against.")},
                           [scope](const Arguments& arguments, const Scopes& variables) {
                               const auto slot = variables[scope].slot(arguments.text(0));
                               const Comparison comparison = toComparison(arguments.text(1));
                               return [scope, slot, comparison,
                                       value = Operand(arguments.arg(2), variables)](const Call& call) {
                                   return compareVariableOp(call.variables()[scope].get(slot), comparison,
                                                            value.resolve(call.variables()));
                               };
                           });
}

}  // namespace

void addVariableConditions(Conditions& conditions) {
    addCompareCondition(conditions, "compareLocalVariableOp", "Compare Local Variable", Scope::Local);
    addCompareCondition(conditions, "compareGlobalVariableOp", "Compare Global Variable", Scope::Global);
}

}  // namespace storyrt
