/*
 * Turns the raw table of a state into a filled StateDef and the plan that it runs by. `read` takes
 * the plain fields first, then the actions, then the transitions, and only then draws from the
 * finished reactions which events and update calls matter. Calls in actions and transitions go
 * through `readGuarded`, which leaves their own data in the state's sources and puts only an index
 * in the plan, so that one plan can serve several states. Reading charges a shared budget, and
 * lists are cut short when it runs out.
 */
#include "storyrt/fsm/state_reader.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/weight.hpp"

namespace storyrt {
namespace {

// A key that a reader looks up must also stand in its list here, or `checkKeys` warns of content
// that works. The sizes are spelled out: a key removed without lowering its size would leave an
// empty name at the end.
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
    // Position 1 holds the key and position 2 the list of arguments, itself counted from 1.
    // Arguments beyond `maxArguments` add nothing.
    std::size_t sum = textWeight(entry[1]);
    for (std::size_t position = 1; position <= maxArguments; ++position) sum += textWeight(entry[2][position]);
    return sum;
}

/// What trying a call takes of a frame's budget: a step, and one for each unit of the texts that it copies.
std::size_t stepsOf(const Definition& call) {
    // The 1 keeps a call whose texts weigh nothing from being free; texts that weigh 5 make it 6
    // steps.
    return 1 + textWeightOfCall(call.value());
}

// An empty result means no sync. A value that is no table gives a default Sync, whereas a table
// must have `enabled` set, or its other keys do not count.
std::optional<Sync> readSync(const Definition& definition) {
    if (!definition) return std::nullopt;
    if (!definition.value().table()) return Sync();
    if (!definition["enabled"].flag()) return std::nullopt;
    // The default of -1 makes a missing progress look like a negative one, and both end as no
    // progress; 0 is kept. A NaN fails the comparison too.
    const double progress = definition["progress"].number(-1);
    return Sync{progress >= 0 ? std::optional(progress) : std::nullopt, definition["invert"].flag()};
}

/// The order in which a state that asks for it runs its actions: by time, as it is read.
bool runsByTime(const Definition& state) {
    // A missing `sorted` counts as true, so only content that sets it to false has its actions put
    // in order here.
    return !state["sorted"].flag(true);
}

/// The reference holds until the next reaction is made.
Reaction& reactionFor(StatePlan& plan, Event event) {
    auto& reactions = plan.reactions;
    // The reactions stay ordered by event, with one for each event, since a new one goes in at the
    // very place where the search ended. Between events 2 and 5, a new 3 lands in the middle.
    const auto place = std::lower_bound(reactions.begin(), reactions.end(), event,
                                        [](const Reaction& reaction, Event other) { return reaction.event < other; });
    if (place != reactions.end() && place->event == event) return *place;
    return *reactions.emplace(place, event, plan.memory);
}

// The numbers are indexes into the state's `sources`. Of a transition only the conditions count,
// while an action adds its commands as well.
std::vector<std::size_t> sitesOfUpdates(const StatePlan& plan) {
    std::vector<std::size_t> sites;
    const auto add = [&](const auto& invocations) {
        for (const auto& invocation : invocations) sites.push_back(invocation.site());
    };
    const Reaction* updates = plan.reactionTo(Event::Update);
    if (!updates) return sites;
    for (const Action& action : updates->actions) {
        add(action.conditions);
        add(action.commands);
    }
    for (const Transition* transition : updates->transitions) add(transition->conditions);
    return sites;
}

// The result may name an event twice: a reaction to Done beside a transition without `interrupt`
// gives Done two times.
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

// The order of steps matters: reactions come from the actions and transitions, and `hears` and
// `updateSites` are drawn from the reactions. The plan must be complete before `finish`, whose
// result is the one that the state keeps.
void StateReader::read(StateDef& state, Variables& locals) {
    const Definition& raw = state.raw;
    // Once the budget is spent, every read is cut short and none is shared.
    auto reading = plans_.begin(raw.value(), !budget_.spent());
    checkKeys(raw, stateKeys, "a state");
    state.duration = readSeconds(raw["duration"]);
    state.looping = raw["looping"].flag();
    state.loopcount = raw["loopcount"].number();
    state.active = budget_.texts(raw["active"]);
    state.destroy = budget_.texts(raw["destroy"]);

    StatePlan& plan = *reading.plan;
    readActions(state, plan, locals);
    readTransitions(state, plan, locals);
    // The times were gathered in the order of the actions, which need not be by time when the
    // state is read as written.
    std::ranges::sort(plan.timedActionTimes);
    plan.hears = eventsHeardBy(plan);
    plan.updateSites = sitesOfUpdates(plan);
    // One empty place for each transition, by its index. StateTable fills them later, when the
    // states that they may lead to exist.
    state.destinations.assign(plan.transitions.size(), nullptr);
    // A table keeps its sources as long as the story.
    state.sources.shrink_to_fit();
    plan.sourceCount = state.sources.size();
    // The budget is asked anew, because this very reading may have used it up since `begin`.
    state.plan = plans_.finish(reading, budget_.spent());
    works_.finish(state, locals);

    if (const Table* definition = raw.value().table()) {
        // The map keeps the address of the first state, so a state must stay where it is while the
        // reader goes on reading. StateTable holds its states in maps whose nodes do not move.
        const auto [first, isFirst] = byDefinition_.try_emplace(definition, &state);
        if (!isFirst) first->second->shareRecordWith(state);
    }
}

// With a state's path of 9 characters and an entry's of 20, the last 11 are kept. The smaller of
// the two lengths is taken because `substr` throws when it starts beyond the end.
std::string_view StateReader::keepRestOfPath(const Definition& entry, const Definition& state) {
    // The entry was read from the state, so that its path begins with the state's.
    const std::string_view rest =
        std::string_view(entry.path()).substr(std::min(entry.path().size(), state.path().size()));
    // The copy has no terminating zero, so its length must travel with it. Nothing here gives the
    // bytes back; they last as long as the memory resource keeps them.
    auto* kept = static_cast<char*>(memory_.allocate(rest.size(), 1));
    std::ranges::copy(rest, kept);
    return {kept, rest.size()};
}

// The name alone decides: a later call with the same name gets the first value, whatever its
// `make` would do. `make` must not call `made` itself, since a rehash would invalidate `entry`.
// References handed out earlier survive a rehash.
const Value& StateReader::made(const std::string& name, const std::function<Value()>& make) {
    auto [entry, isNew] = made_.try_emplace(name);
    if (isNew) entry->second = make();
    return entry->second;
}

void StateReader::readActions(StateDef& state, StatePlan& plan, Variables& locals) {
    auto definitions = budget_.items(state.raw["actions"]);
    // The sort is stable, so actions of equal time keep their written order: times 2, 0, 2 become
    // 0, 2, 2 with the first 2 still ahead of the other.
    if (runsByTime(state.raw)) {
        // Its definition is sorted only once a state is made from it: until then, others that hold the list run it
        // as it is written.
        std::ranges::stable_sort(definitions, {}, [](const Definition& action) { return sortingTime(action.value()); });
        std::vector<Value> actions;
        for (const Definition& action : definitions) actions.push_back(action.value());
        state.sortOnEntry(std::move(actions));
    } else {
        state.mayBeSorted = !definitions.empty();
    }
    // The plan's memory gives nothing back, so its lists are sized before they are filled.
    const auto timed = std::ranges::count_if(definitions, [](const Definition& definition) {
        return definition.value().table() && !definition.value()["onevent"].present();
    });
    // For the times the count is an upper bound, as an action whose time is NaN adds none.
    plan.timedActions.reserve(timed);
    plan.timedActionTimes.reserve(timed);
    for (const Definition& definition : definitions) {
        // Entries that are no tables are passed over here, just as the count above left them out.
        if (!definition.table()) continue;
        checkKeys(definition, actionKeys, "an action");
        Guarded guarded = readGuarded(definition, state, plan, locals);
        // Without a time an action is due at 0. Numbers are taken as they stand, so a time of -1
        // stays -1 after its warning.
        Action action{std::move(guarded),
                      readSeconds(definition["time"]).value_or(0),
                      readSeconds(definition["duration"]),
                      readSeconds(definition["oninterval"]),
                      definition["oneshot"].flag(),
                      definition["minloop"].number(0),
                      definition["loopcount"].number(unlimited)};
        // Actions without `onevent` run by time, the others by their event. One whose `onevent`
        // gives no event is dropped instead of becoming a timed one. Its sources remain in the
        // state, so the indexes of later calls still fit.
        if (const Definition onevent = definition["onevent"]; !onevent) {
            // A NaN among the times would break the ordering that the sort in `read` relies on.
            if (!std::isnan(action.time)) plan.timedActionTimes.push_back(action.time);
            plan.timedActions.push_back(std::move(action));
        } else if (const auto event = readEvent(onevent)) {
            reactionFor(plan, *event).actions.push_back(std::move(action));
        }
    }
}

void StateReader::readTransitions(StateDef& state, StatePlan& plan, Variables& locals) {
    std::size_t position = 0;
    const auto definitions = budget_.items(state.raw["transitions"]);
    plan.transitions.reserve(definitions.size());
    for (const Definition& definition : definitions) {
        // Skipped entries count too, since the position leads back to the definition for warnings.
        // In a list of a table, a text and a table, the last has position 3 but index 1.
        ++position;
        if (!definition.table()) continue;
        // A destination that the budget cannot pay for ends the list, so the entries after it are
        // dropped as well.
        if (!budget_.afford(definition, textWeight(definition.value()["dest"]))) break;
        checkKeys(definition, transitionKeys, "a transition");
        // `sync = true` is as good as a record.
        if (const Definition sync = definition["sync"]; sync.value().table())
            checkKeys(sync, syncKeys, "a sync record");
        // The size is taken before the push, which makes it the index of the new transition and of
        // its place in `destinations`.
        plan.transitions.push_back({readGuarded(definition, state, plan, locals), readEvent(definition["onevent"]),
                                    definition["dest"].text(""), plan.transitions.size(),
                                    definition["interrupt"].flag(), definition["pendingDownload"].flag(),
                                    readSync(definition["sync"]), position});
    }
    // The reactions keep pointers into `plan.transitions`, so this waits until the list is
    // complete; a later push could move its elements and leave the pointers dangling.
    for (const Transition& transition : plan.transitions) {
        if (transition.onevent) reactionFor(plan, *transition.onevent).transitions.push_back(&transition);
    }
}

Guarded StateReader::readGuarded(const Definition& definition, StateDef& state, StatePlan& plan, Variables& locals) {
    const Scopes variables{locals, context_.globals};
    const auto bind = [&]<class Outcome>(const Definition& entry, std::pmr::vector<Invocation<Outcome>>& invocations,
                                         const Declarations<Outcome>& declarations) {
        // The reference is used at once, because the next `emplace_back` may move the sources.
        CallSource& source = state.sources.emplace_back(entry.value(), state.raw, keepRestOfPath(entry, state.raw));
        works_.bind(source, declarations, variables, log());
        // With five sources there already, the new call gets index 5. An index still holds after
        // the sources move, and it fits the sources of every state that shares the plan.
        invocations.emplace_back(state.sources.size() - 1, source.prepared<Outcome>());
    };
    // Steps add up over conditions and commands: one of text weight 3 and one of weight 5 make 4 +
    // 6 = 10.
    Guarded guarded(plan.memory);
    auto conditions = readCalls(definition, "conditions", "condition");
    guarded.conditions.reserve(conditions.size());
    for (const Definition& entry : conditions) {
        guarded.steps += stepsOf(entry);
        bind(entry, guarded.conditions, context_.vocabulary.conditions);
    }
    auto commands = readCalls(definition, "commands", "command");
    guarded.commands.reserve(commands.size());
    for (const Definition& entry : commands) {
        guarded.steps += stepsOf(entry);
        const auto* declaration = context_.vocabulary.commands.find(toText(entry.value()[1]));
        // A single command that is not immediate is enough. An unknown command has no declaration
        // and changes nothing.
        guarded.mayWait = guarded.mayWait || (declaration && !declaration->immediate());
        bind(entry, guarded.commands, context_.vocabulary.commands);
    }
    return guarded;
}

// The list wins: when both keys are there, the single call is ignored. A single call is charged 1
// for itself, and then its texts like those of a list.
std::vector<Definition> StateReader::readCalls(const Definition& definition, std::string_view listKey,
                                               std::string_view singleKey) {
    std::vector<Definition> calls;
    if (const Definition list = definition[listKey]) {
        calls = budget_.items(list);
    } else if (const Definition single = definition[singleKey]; single && budget_.afford(single, 1)) {
        calls.push_back(single);
    }
    // A call counts its texts too.
    const auto unaffordable = std::find_if_not(calls.begin(), calls.end(), [this](const Definition& call) {
        return budget_.afford(call, textWeightOfCall(call.value()));
    });
    // The first call that is too dear takes all later ones with it, even cheaper ones. With 10
    // left and weights of 4, 7 and 2, only the first stays.
    calls.erase(unaffordable, calls.end());
    return calls;
}

std::optional<Event> StateReader::readEvent(const Definition& definition) {
    // The budget comes first, so that a name it cannot pay for is not interned.
    if (!budget_.affordText(definition)) return std::nullopt;
    const auto name = definition.text();
    return name ? std::optional(events_.intern(*name)) : std::nullopt;
}

std::optional<double> StateReader::readSeconds(const Definition& definition) {
    const auto seconds = definition.number();
    // Written as a negation so that NaN is caught along with negative numbers; `*seconds < 0`
    // would let it pass unnoticed. A missing number gives an empty result without a warning.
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
        const auto name = key.text();
        // Keys that are not text, such as the numbers of a list, pass without a warning.
        if (!name || std::ranges::find(known, *name) != known.end()) continue;
        // Content that is nothing but mistakes still takes no more than the budget.
        if (!budget_.afford(record, 1 + textWeight(key))) return;
        record[*name].warn(fmt::format("{} has no such key", kind));
    }
}

}  // namespace storyrt
