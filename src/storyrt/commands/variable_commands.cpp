/*
 * Registers the story commands that write variables: setting one through an operator, moving one
 * to a goal over time, and a proxy that resolves its arguments and hands them to another command.
 * What an action names is turned into slots and values first, then charged through `affords`, and
 * only then written or passed on. Set and interpolate are each registered twice, for local and
 * global scope, with the same code behind both keys.
 */
#include <array>
#include <string>
#include <vector>

#include "storyrt/commands/families.hpp"
#include "storyrt/foundation/weight.hpp"
#include "storyrt/fsm/operand.hpp"
#include "storyrt/fsm/operators.hpp"
#include "storyrt/tasks/blend.hpp"

namespace storyrt {
namespace {

using namespace parameters;

// The rows are Var0 to Var7. They sit at the argument positions 1 to 8, since position 0 holds the
// command's name.
constexpr std::size_t proxiedArguments = 8;

Parameter variableName() {
    return text("Name", "Name of the variable.").required();
}

/// A short reference may stand for a long text, which its action has not paid for.
bool affords(const Call& call, const Value& resolved) {
    // A value that is no text passes without a charge. Each call for a text spends again, so ask
    // once per resolved value.
    return !resolved.text() || call.state().spend(textWeight(resolved));
}

void addSetCommand(Commands& commands, Story& story, std::string_view key, std::string_view label, Scope scope) {
    commands.addPrepared(key, {.label = label, .category = Category::Story, .immediate = true},
                         {variableName(), choice("Operator", operatorChoices, "Set").required(), text("Value")},
                         [&system = story.host().system(), scope](const Arguments& arguments, const Scopes& variables) {
                             // This outer part runs at preparation, so the name lookup and the
                             // operator's parsing are not repeated by the inner function that runs
                             // for each call. Only the slot is kept, and the variables themselves
                             // are fetched from the call.
                             const auto slot = variables[scope].slot(arguments.text(0));
                             const Operator op = toOperator(arguments.text(1));
                             return [&system, scope, slot, op,
                                     value = Operand(arguments.arg(2), variables)](const Call& call) {
                                 const Value& resolved = value.resolve(call.variables());
                                 if (affords(call, resolved))
                                     setVariableOp(call.variables()[scope], slot, op, resolved, system);
                             };
                         });
}

void interpolate(const Call& call, Story& story, Scope scope) {
    Variables& variables = call.variables()[scope];
    const auto slot = variables.slot(call.text(0));
    // The goal is resolved once, at the start. If it refers to a variable, later changes to that
    // variable do not move it.
    const Value goal = resolveValue(call.variables().locals, call.variables().globals, call.arg(1));
    if (!affords(call, goal)) return;
    const double duration = call.number(2);
    // Written as a negation so that a NaN duration also sets the goal at once. This path takes a
    // goal of any kind, as the check for numbers comes after it.
    if (!(duration > 0)) return variables.set(slot, goal);

    const auto from = toNumber(variables.get(slot));
    const auto to = toNumber(goal);
    if (!from || !to) return call.warn("the variable and its goal must both be numbers");

    // It outlasts the state that started it, but a machine's variable goes with the machine.
    const auto assign = [&story, machine = Handle(&call.machine()), scope, slot](double value) {
        // The machine's handle matters for local scope alone: once the machine is gone, the
        // remaining steps of the blend write nothing.
        if (scope != Scope::Local) return story.vars().set(slot, value);
        if (machine) machine->vars.set(slot, value);
    };
    // The start, goal and easing are captured by value, because the call and its arguments belong
    // to this moment and the blend is begun from the scheduler. Both optionals were checked above,
    // so they can be dereferenced here.
    story.scheduler().schedule(0, [&story, from, to, duration, easing = Easing(call.text(3)), assign] {
        blend(story.tasks(), *from, *to, duration, easing, assign);
    });
}

void addInterpolateCommand(Commands& commands, Story& story, std::string_view key, std::string_view label,
                           Scope scope) {
    commands.add(key, {.label = label, .category = Category::Story, .immediate = true},
                 {variableName(), text("Goal", "Goal value."), number("Duration", "", "Duration"), interpolation()},
                 [&story, scope](const Call& call) { interpolate(call, story, scope); });
}

void addProxyCommand(Commands& commands) {
    std::vector rows{text("Command", "Name of the command to proxy.").required()};
    for (std::size_t index = 0; index < proxiedArguments; ++index) {
        rows.push_back(text("Var" + std::to_string(index), "Name of the variable."));
    }
    // The function keeps a reference to the registry that holds it, so the registry must stay
    // where it is while the proxy can be called.
    commands.add("proxy", {.label = "Proxy Command", .category = Category::Story}, std::move(rows),
                 [&commands](const Call& call) {
                     const Scopes& variables = call.variables();
                     std::array<Value, proxiedArguments> resolved;
                     for (std::size_t index = 0; index < resolved.size(); ++index) {
                         resolved[index] = resolveValue(variables.locals, variables.globals, call.arg(index + 1));
                         // One text that cannot be paid for ends the whole proxy before its target
                         // is called; what earlier arguments spent stays spent.
                         if (!affords(call, resolved[index])) return;
                     }
                     commands.call(call.text(0), call, resolved);
                 });
}

}  // namespace

void addVariableCommands(Commands& commands, Story& story) {
    addSetCommand(commands, story, "setLocalVariableOp", "Set Local Variable", Scope::Local);
    addSetCommand(commands, story, "setGlobalVariableOp", "Set Global Variable", Scope::Global);
    addInterpolateCommand(commands, story, "interpolateLocalVariable", "Lerp Local Variable", Scope::Local);
    addInterpolateCommand(commands, story, "interpolateGlobalVariable", "Interpolate Global Variable", Scope::Global);
    addProxyCommand(commands);
}

}  // namespace storyrt
