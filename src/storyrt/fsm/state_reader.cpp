#include "storyrt/fsm/state_reader.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/weight.hpp"

namespace storyrt {
namespace {

constexpr std::size_t maxEntries = 500'000;

/// Of a command's or a condition's key and arguments.
std::size_t textWeightOfCall(const Value& entry) {
    std::size_t sum = textWeight(entry[1]);
    for (std::size_t position = 1; position <= maxArguments; ++position) sum += textWeight(entry[2][position]);
    return sum;
}

Action readAction(const Definition& definition, Guarded guarded) {
    return {std::move(guarded),
            definition["time"].number(0),
            definition["duration"].number(),
            definition["oninterval"].number(),
            definition["oneshot"].flag(),
            definition["minloop"].number(0),
            definition["loopcount"].number(unlimited)};
}

std::optional<Sync> readSync(const Definition& definition) {
    if (!definition) return std::nullopt;
    if (!definition.value().table()) return Sync();
    if (!definition["enabled"]) return std::nullopt;
    const double progress = definition["progress"].number(-1);
    return Sync{progress >= 0 ? std::optional(progress) : std::nullopt, definition["invert"].flag()};
}

double timeOf(const Definition& action) {
    const double time = toNumber(action.value()["time"]).value_or(0);
    return std::isnan(time) ? unlimited : time;
}

/// Orders the actions by time, in the definition as well, when the state asks for it.
void sortIfAsked(const Definition& state, std::vector<Definition>& actions) {
    if (state.value()["sorted"] != false) return;
    std::stable_sort(actions.begin(), actions.end(),
                     [](const auto& a, const auto& b) { return timeOf(a) < timeOf(b); });
    int position = 0;
    for (const Definition& action : actions) state.value()["actions"].table()->set(++position, action.value());
    state.value().table()->set("sorted", true);
}

/// The reference holds until the next reaction is made.
Reaction& reactionFor(StateDef& state, Event event) {
    // In the order of `Event`, so that the one of every frame is found first.
    auto& reactions = state.reactions;
    const auto place = std::lower_bound(reactions.begin(), reactions.end(), event,
                                        [](const Reaction& reaction, Event other) { return reaction.event < other; });
    if (place != reactions.end() && place->event == event) return *place;
    return *reactions.emplace(place, event, *reactions.get_allocator().resource());
}

std::vector<Event> eventsHeardBy(const StateDef& state) {
    std::vector<Event> events;
    for (const Reaction& reaction : state.reactions) events.push_back(reaction.event);
    // A transition that waits is tried again at the end of a pass or, if it waits only for content, at every event.
    const auto& all = state.transitions;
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
    const Definition& raw = state.raw;
    state.duration = raw["duration"].number();
    state.looping = raw["looping"].flag();
    state.loopcount = raw["loopcount"].number();
    state.active = readNames(raw["active"]);
    state.destroy = readNames(raw["destroy"]);
    readActions(state, locals);
    readTransitions(state, locals);
    state.hears = eventsHeardBy(state);
}

std::vector<Definition> StateReader::items(const Definition& list) {
    const Table* table = list.table();
    return table && afford(list, table->items().size()) ? list.items() : std::vector<Definition>();
}

std::vector<Definition> StateReader::fields(const Definition& record) {
    return record.table() && afford(record, weight(record.value(), 1, entriesLeft())) ? record.fields()
                                                                                      : std::vector<Definition>();
}

bool StateReader::afford(const Definition& definition, std::size_t entries) {
    if (entries == 0) return true;
    if (entriesRead_ > maxEntries) return false;
    entriesRead_ += entries;
    if (entriesRead_ <= maxEntries) return true;
    log().error(fmt::format("{}: the state machines have more than {} entries; the rest is left out", definition.path(),
                            maxEntries));
    return false;
}

std::size_t StateReader::entriesLeft() const {
    return maxEntries - std::min(entriesRead_, maxEntries);
}

std::vector<std::string> StateReader::readNames(const Definition& list) {
    return list.table() && afford(list, weight(list.value(), 1, entriesLeft())) ? list.texts()
                                                                                : std::vector<std::string>();
}

void StateReader::readActions(StateDef& state, Variables& locals) {
    auto definitions = items(state.raw["actions"]);
    sortIfAsked(state.raw, definitions);
    for (const Definition& definition : definitions) {
        if (!definition.table()) continue;
        Action action = readAction(definition, readGuarded(definition, locals));
        if (const Definition onevent = definition["onevent"]; !onevent) {
            state.timedActions.push_back(std::move(action));
        } else if (const auto event = readEvent(onevent)) {
            reactionFor(state, *event).actions.push_back(std::move(action));
        }
    }
}

void StateReader::readTransitions(StateDef& state, Variables& locals) {
    for (const Definition& definition : items(state.raw["transitions"])) {
        if (!definition.table()) continue;
        if (!afford(definition, textWeight(definition.value()["dest"]))) break;
        state.transitions.push_back({readGuarded(definition, locals), readEvent(definition["onevent"]),
                                     definition["dest"].text(""), nullptr, definition["interrupt"].flag(),
                                     definition["pendingDownload"].flag(), readSync(definition["sync"])});
    }
    for (const Transition& transition : state.transitions) {
        if (transition.onevent) reactionFor(state, *transition.onevent).transitions.push_back(&transition);
    }
}

Guarded StateReader::readGuarded(const Definition& definition, Variables& locals) {
    const auto entries = [&](std::string_view listKey, std::string_view singleKey) {
        if (const Definition list = definition[listKey]) return items(list);
        const Definition single = definition[singleKey];
        return single && afford(single, 1) ? std::vector{single} : std::vector<Definition>();
    };
    const Scopes variables{locals, context_.globals};
    Guarded guarded(memory_);
    const auto count = [&](const Definition& entry) {
        const std::size_t texts = textWeightOfCall(entry.value());
        guarded.steps += 1 + texts;
        return afford(entry, texts);
    };
    for (Definition& entry : entries("conditions", "condition")) {
        if (!count(entry)) break;
        guarded.conditions.emplace_back(std::move(entry), context_.vocabulary.conditions, variables, log(), memory_);
    }
    for (Definition& entry : entries("commands", "command")) {
        if (!count(entry)) break;
        guarded.commands.emplace_back(std::move(entry), context_.vocabulary.commands, variables, log(), memory_);
    }
    return guarded;
}

std::optional<Event> StateReader::readEvent(const Definition& definition) {
    if (!afford(definition, textWeight(definition.value()))) return std::nullopt;
    const auto name = definition.text();
    return name ? std::optional(events_.intern(*name)) : std::nullopt;
}

}  // namespace storyrt
