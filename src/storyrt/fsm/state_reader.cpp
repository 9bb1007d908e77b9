#include "storyrt/fsm/state_reader.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/weight.hpp"
#include "storyrt/fsm/content_key.hpp"

namespace storyrt {
namespace {

constexpr std::array<std::string_view, 8> stateKeys{"active",  "actions",   "transitions", "duration",
                                                    "looping", "loopcount", "sorted",      "destroy"};
constexpr std::array<std::string_view, 11> actionKeys{"time",     "duration",  "onevent",    "oninterval",
                                                      "oneshot",  "condition", "conditions", "command",
                                                      "commands", "minloop",   "loopcount"};
constexpr std::array<std::string_view, 9> transitionKeys{
    "onevent", "dest", "condition", "conditions", "interrupt", "pendingDownload", "command", "commands", "sync"};
constexpr std::array<std::string_view, 3> syncKeys{"enabled", "progress", "invert"};

/// Of a command's or a condition's key and arguments.
std::size_t textWeightOfCall(const Value& entry) {
    std::size_t sum = textWeight(entry[1]);
    for (std::size_t position = 1; position <= maxArguments; ++position) sum += textWeight(entry[2][position]);
    return sum;
}

/// What trying a call takes of a frame's budget: a step, and one for each unit of the texts that it copies.
std::size_t stepsOf(const Definition& call) {
    return 1 + textWeightOfCall(call.value());
}

std::optional<Sync> readSync(const Definition& definition) {
    if (!definition) return std::nullopt;
    if (!definition.value().table()) return Sync();
    if (!definition["enabled"].flag()) return std::nullopt;
    const double progress = definition["progress"].number(-1);
    return Sync{progress >= 0 ? std::optional(progress) : std::nullopt, definition["invert"].flag()};
}

double timeOf(const Definition& action) {
    const double time = toNumber(action.value()["time"]).value_or(0);
    return std::isnan(time) ? unlimited : time;
}

/// Orders the actions by time, in the definition as well, when the state asks for it.
void sortIfAsked(const Definition& state, std::vector<Definition>& actions) {
    if (state["sorted"].flag(true)) return;
    std::stable_sort(actions.begin(), actions.end(),
                     [](const auto& a, const auto& b) { return timeOf(a) < timeOf(b); });
    int position = 0;
    for (const Definition& action : actions) state.value()["actions"].table()->set(++position, action.value());
    state.value().table()->set("sorted", true);
}

/// The reference holds until the next reaction is made.
Reaction& reactionFor(StatePlan& plan, Event event) {
    auto& reactions = plan.reactions;
    const auto place = std::lower_bound(reactions.begin(), reactions.end(), event,
                                        [](const Reaction& reaction, Event other) { return reaction.event < other; });
    if (place != reactions.end() && place->event == event) return *place;
    return *reactions.emplace(place, event, plan.memory);
}

std::vector<Event> eventsHeardBy(const StatePlan& plan) {
    std::vector<Event> events;
    for (const Reaction& reaction : plan.reactions) events.push_back(reaction.event);
    // A transition that waits is tried again at the end of a pass or, if it waits only for content, at every event.
    const auto& all = plan.transitions;
    if (std::any_of(all.begin(), all.end(), [](const auto& one) { return !one.interrupt; })) {
        events.insert(events.end(), {Event::Done, Event::EndLoop});
    }
    if (std::any_of(all.begin(), all.end(), [](const auto& one) { return one.interrupt && one.pendingDownload; })) {
        events.push_back(Event::Other);
    }
    return events;
}

}  // namespace

void StateReader::read(StateDef& state, Variables& locals) {
    // Taken before the actions are sorted. Once the budget is spent, every read is cut short and none is shared.
    const auto key = budget_.spent() ? std::nullopt : planKey(state.raw.value(), locals);
    const auto alike = key ? plans_.find(*key) : plans_.end();
    const Definition& raw = state.raw;
    checkKeys(raw, stateKeys, "a state");
    state.duration = readSeconds(raw["duration"]);
    state.looping = raw["looping"].flag();
    state.loopcount = raw["loopcount"].number();
    state.active = budget_.texts(raw["active"]);
    state.destroy = budget_.texts(raw["destroy"]);

    // A plan that gives way to one read before is made aside, so that no gaps open between the plans that are kept.
    std::pmr::memory_resource* memory = &memory_;
    if (alike != plans_.end()) memory = &aside_;
    auto plan = std::allocate_shared<StatePlan>(std::pmr::polymorphic_allocator<>(memory), *memory);
    readActions(state, *plan, locals);
    readTransitions(state, *plan, locals);
    plan->hears = eventsHeardBy(*plan);
    state.destinations.assign(plan->transitions.size(), nullptr);

    // A read that the budget cut short differs from a whole one of the same definition. A command that keeps a table of
    // its arguments keeps that very table, which an equal one elsewhere is not.
    const auto keepsTable = [](const CallSource& source) {
        return std::ranges::any_of(source.arguments, [](const Value& argument) { return argument.table(); });
    };
    if (!key || budget_.spent() || std::ranges::any_of(state.sources, keepsTable)) {
        state.plan = std::move(plan);
    } else if (alike != plans_.end()) {
        state.plan = alike->second;
    } else {
        state.plan = plans_.emplace(*key, std::move(plan)).first->second;
    }
}

std::optional<std::string> StateReader::planKey(const Value& definition, const Variables& locals) {
    auto key = contentKey(definition);
    if (!key) return std::nullopt;
    // The slots that the plan's commands are bound to depend on the names that the table has numbered before.
    for (const auto& [name, number] : locals.names().all()) {
        key->append(name).push_back('\0');
        key->append(std::to_string(number)).push_back('\0');
    }
    return key;
}

void StateReader::readActions(StateDef& state, StatePlan& plan, Variables& locals) {
    auto definitions = budget_.items(state.raw["actions"]);
    sortIfAsked(state.raw, definitions);
    for (const Definition& definition : definitions) {
        if (!definition.table()) continue;
        checkKeys(definition, actionKeys, "an action");
        Guarded guarded = readGuarded(definition, state, plan, locals);
        Action action{std::move(guarded),
                      readSeconds(definition["time"]).value_or(0),
                      readSeconds(definition["duration"]),
                      readSeconds(definition["oninterval"]),
                      definition["oneshot"].flag(),
                      definition["minloop"].number(0),
                      definition["loopcount"].number(unlimited)};
        if (const Definition onevent = definition["onevent"]; !onevent) {
            plan.timedActions.push_back(std::move(action));
        } else if (const auto event = readEvent(onevent)) {
            reactionFor(plan, *event).actions.push_back(std::move(action));
        }
    }
}

void StateReader::readTransitions(StateDef& state, StatePlan& plan, Variables& locals) {
    std::size_t position = 0;
    for (const Definition& definition : budget_.items(state.raw["transitions"])) {
        ++position;
        if (!definition.table()) continue;
        if (!budget_.afford(definition, textWeight(definition.value()["dest"]))) break;
        checkKeys(definition, transitionKeys, "a transition");
        if (const Definition sync = definition["sync"]; sync.table()) checkKeys(sync, syncKeys, "a sync record");
        plan.transitions.push_back({readGuarded(definition, state, plan, locals), readEvent(definition["onevent"]),
                                    definition["dest"].text(""), plan.transitions.size(),
                                    definition["interrupt"].flag(), definition["pendingDownload"].flag(),
                                    readSync(definition["sync"]), position});
    }
    for (const Transition& transition : plan.transitions) {
        if (transition.onevent) reactionFor(plan, *transition.onevent).transitions.push_back(&transition);
    }
}

Guarded StateReader::readGuarded(const Definition& definition, StateDef& state, StatePlan& plan, Variables& locals) {
    const Scopes variables{locals, context_.globals};
    const auto bind = [&](Definition& entry, auto& invocations, const auto& declarations) {
        CallSource& source = state.sources.emplace_back(std::move(entry));
        invocations.emplace_back(source, state.sources.size() - 1, declarations, variables, log(), plan.memory);
    };
    Guarded guarded(plan.memory);
    for (Definition& entry : readCalls(definition, "conditions", "condition")) {
        guarded.steps += stepsOf(entry);
        bind(entry, guarded.conditions, context_.vocabulary.conditions);
    }
    for (Definition& entry : readCalls(definition, "commands", "command")) {
        guarded.steps += stepsOf(entry);
        bind(entry, guarded.commands, context_.vocabulary.commands);
    }
    return guarded;
}

std::vector<Definition> StateReader::readCalls(const Definition& definition, std::string_view listKey,
                                               std::string_view singleKey) {
    std::vector<Definition> calls;
    if (const Definition list = definition[listKey]) {
        calls = budget_.items(list);
    } else if (const Definition single = definition[singleKey]; single && budget_.afford(single, 1)) {
        calls.push_back(single);
    }
    // Each call keeps a copy of its texts.
    const auto unaffordable = std::find_if_not(calls.begin(), calls.end(), [this](const Definition& call) {
        return budget_.afford(call, textWeightOfCall(call.value()));
    });
    calls.erase(unaffordable, calls.end());
    return calls;
}

std::optional<Event> StateReader::readEvent(const Definition& definition) {
    if (!budget_.affordText(definition)) return std::nullopt;
    const auto name = definition.text();
    return name ? std::optional(events_.intern(*name)) : std::nullopt;
}

std::optional<double> StateReader::readSeconds(const Definition& definition) {
    const auto seconds = definition.number();
    if (seconds && !(*seconds >= 0)) {
        definition.warn(fmt::format("expected seconds, 0 or more, found {}; using it as it is",
                                    std::isnan(*seconds) ? "nan" : toText(*seconds)));
    }
    return seconds;
}

void StateReader::checkKeys(const Definition& record, std::span<const std::string_view> known, std::string_view kind) {
    const Table* table = record.table();
    if (!table) return;
    for (const auto& [key, value] : table->keyed()) {
        const std::string* name = key.text();
        if (!name || std::ranges::find(known, *name) != known.end()) continue;
        // Content that is nothing but mistakes still takes no more than the budget.
        if (!budget_.afford(record, 1 + textWeight(key))) return;
        record[*name].warn(fmt::format("{} has no such key", kind));
    }
}

}  // namespace storyrt
