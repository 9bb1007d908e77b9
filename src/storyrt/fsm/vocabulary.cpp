/*
 * Holds the commands and conditions that content can call by key, and checks their arguments
 * around the work that they do. `Declarations` maps keys to shared entries; `find` serves the
 * reader, and `call` lets one command or condition run another by its key. A `Declaration` either
 * runs with a check of its required arguments each time, or is bound once to known arguments,
 * which can spare the later checks. The same templates serve commands, which return nothing, and
 * conditions, which return a bool.
 */
#include "storyrt/fsm/vocabulary.hpp"

#include <fmt/core.h>

#include "storyrt/foundation/table.hpp"
#include "storyrt/fsm/fsm.hpp"

namespace storyrt {
namespace {

// A caller at depth 3 may still make a call, at depth 4; one at depth 4 would reach 5 and is
// refused.
constexpr int maxProxyDepth = 4;

Value uiRows(const Header& header, const std::vector<Parameter>& parameters) {
    auto rows = Table::make();
    if (!header.label.empty()) rows->append(header.row());
    for (const Parameter& parameter : parameters) rows->append(parameter.row());
    return rows;
}

/// Whether `test` passes for each required parameter.
bool meetsRequirements(const std::vector<Parameter>& parameters, const Arguments& arguments,
                       bool (Arguments::*test)(std::size_t, Value::Kind) const) {
    // Stops at the first parameter that fails, so later ones are not tested. Parameters without a
    // requirement are passed over.
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        const auto kind = parameters[index].requirement();
        if (kind && !(arguments.*test)(index, *kind)) return false;
    }
    return true;
}

/// Warns of each argument that is none of the choices that the authoring tool offers for it.
void checkChoices(const std::vector<Parameter>& parameters, const Arguments& arguments) {
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        const Value& argument = arguments.arg(index);
        // Only texts and numbers can be compared with the choices; nil or a table is let through,
        // as is an empty text below.
        if (!argument.text() && !argument.number()) continue;
        const std::string value = toText(argument);
        if (value.empty() || parameters[index].offers(value)) continue;
        arguments.warn(fmt::format("expected one of {} as argument {}, found '{}'; passing it on as it is",
                                   toText(parameters[index].row()["enums"]), index + 1, value));
    }
}

}  // namespace

// `ui_` has to be initialized before `parameters_`, which moves the vector away. The order of the
// members in the class decides this, not the order of this list.
template <class Outcome>
Declaration<Outcome>::Declaration(const Header& header, std::vector<Parameter> parameters, Work work, Prepare prepare)
    : ui_(uiRows(header, parameters)),
      immediate_(header.immediate),
      parameters_(std::move(parameters)),
      work_(std::move(work)),
      prepare_(std::move(prepare)) {}

// When a required argument fails, the work does not run, and a condition comes out false.
template <class Outcome>
Outcome Declaration<Outcome>::operator()(const Call& call) const {
    return meetsRequirements(parameters_, call, &Arguments::require) ? work_(call) : Outcome();
}

template <class Outcome>
BoundWork<Outcome> Declaration<Outcome>::bind(const Arguments& arguments, const Scopes& variables,
                                              std::pmr::memory_resource& memory) const {
    checkChoices(parameters_, arguments);
    // What is missing is reported if and when the entry runs.
    if (!meetsRequirements(parameters_, arguments, &Arguments::reads)) return {std::cref(*this), memory};
    // The requirements are met by now, so the work is bound directly, without the check in
    // `operator()`. This reference and the one above keep only an address: the declaration must
    // outlive what is bound to it.
    if (!prepare_) return {std::cref(work_), memory};
    return prepare_(arguments, variables, memory);
}

template <class Outcome>
void Declarations<Outcome>::add(std::string_view key, const Header& header, std::vector<Parameter> parameters,
                                Work work) {
    insert(key, Entry(header, std::move(parameters), std::move(work), nullptr));
}

// Both keys share one entry. The original must have been added before, or `at` throws; adding it
// anew later leaves the alias with the old entry.
template <class Outcome>
void Declarations<Outcome>::alias(std::string_view key, std::string_view original) {
    entries_.insert_or_assign(std::string(key), entries_.at(std::string(original)));
}

template <class Outcome>
auto Declarations<Outcome>::find(std::string_view key) const -> const Entry* {
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? nullptr : entry->second.get();
}

template <class Outcome>
Outcome Declarations<Outcome>::call(std::string_view key, const Call& caller, std::span<const Value> arguments) const {
    const Log& log = caller.machine().context().log;
    // The new site brings its own arguments and a depth one greater, while place, state, variables
    // and time stay the caller's.
    CallSite site(arguments, caller.site().proxyDepth() + 1);
    if (site.proxyDepth() > maxProxyDepth) {
        log.error(fmt::format("{}: proxies nest more than {} deep", caller.place().path(), maxProxyDepth));
        return Outcome();
    }
    if (const Entry* entry = find(key)) {
        return (*entry)(Call(caller.place(), site, caller.state(), caller.variables(), caller.actionTime()));
    }
    caller.machine().warnOnce(unknownKeyWarning(key));
    // An unknown condition counts as true, unlike one nested too deep, which is false. For a
    // command the cast to void merely discards the value.
    return static_cast<Outcome>(true);
}

// A key added twice keeps the later entry.
template <class Outcome>
void Declarations<Outcome>::insert(std::string_view key, Entry entry) {
    entries_.insert_or_assign(std::string(key), std::make_shared<const Entry>(std::move(entry)));
}

// The bodies of the templates are in this file alone, so another outcome type would need its own
// lines here to link.
template class Declaration<void>;
template class Declaration<bool>;
template class Declarations<void>;
template class Declarations<bool>;

std::string unknownKeyWarning(std::string_view key) {
    return fmt::format("Malformed or unsupported function encountered: {}", key);
}

}  // namespace storyrt
