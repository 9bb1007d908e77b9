#include "storyrt/fsm/machines.hpp"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "storyrt/foundation/weight.hpp"
#include "storyrt/fsm/ensemble.hpp"

namespace storyrt {
namespace {

/// In machines: far enough ahead for memory to answer, near enough for the caches to keep what it brings.
constexpr std::size_t prefetchDistance = 3;

}  // namespace

Machines::Machines(const MachineContext& context) : context_(context), ensemble_(std::make_shared<Ensemble>(context)) {}

Machines::~Machines() {
    for (FSM* machine : list_) machine->stop();
}

void Machines::build(const Definition& tree) {
    std::set<std::string, std::less<>> names;
    for (const Definition& row : ensemble_->content.items(tree["story"]["statemachines"])) {
        if (!row.table()) continue;
        const std::string name = row[1].text("");
        // Warnings name a state table by the place where it is written, if that is the usual one.
        const bool atHome = row.value()[2].table() && row.value()[2] == tree.value()[name]["states"];
        const FSM& machine = createFSM({name, atHome ? tree[name]["states"] : row[2], row[3].text(""), row[4].flag()});
        if (!machine.findState(machine.def().initialstate)) {
            row[3].warn(fmt::format("'{}' is no state of the machine '{}'", machine.def().initialstate, name));
        }
        if (!names.insert(name).second) {
            row[1].warn(
                fmt::format("'{}' names an earlier machine too; both run, but mute and unmute reach the first", name));
        }
        // Machines that share their states still have variables of their own.
        const std::size_t texts = textWeight(row.value()[1]) + textWeight(row.value()[3]);
        if (!ensemble_->content.afford(row, entriesPerMachine + texts + machine.vars.slotCount())) return;
    }
}

void Machines::clear() {
    for (FSM* machine : std::exchange(list_, {})) machine->stop();
    byName_.clear();
    ensemble_ = std::make_shared<Ensemble>(context_);
}

bool Machines::contentCut() const {
    return ensemble_->content.spent();
}

FSM* Machines::findFSM(std::string_view name) const {
    const auto first = byName_.lower_bound(name);
    return first != byName_.end() && first->first == name ? first->second : nullptr;
}

FSM& Machines::createFSM(MachineDef def) {
    const Table* content = def.statetable.value().table();
    // Just before the states of its table, which a tick reads with it.
    void* place = ensemble_->memory.allocate(sizeof(FSM), alignof(FSM));
    StateTable& states = ensemble_->tables.try_emplace(content, def.statetable, ensemble_->reader).first->second;
    context_.globals.makeRoom();

    auto& machines = ensemble_->machines;
    const std::size_t number = machines.size();
    std::unique_ptr<FSM, Ensemble::Destroy> machine(new (place) FSM(*ensemble_, number, std::move(def), states));
    machines.push_back(std::move(machine));
    FSM& made = *list_.emplace_back(machines.back().get());
    byName_.emplace(made.name(), &made);
    return made;
}

void Machines::destroyFSM(std::string_view name) {
    const auto first = byName_.lower_bound(name);
    if (first == byName_.end() || first->first != name) return;
    FSM* machine = first->second;
    byName_.erase(first);
    std::erase(list_, machine);
    machine->stop();
}

void Machines::startFSM(std::string_view name, std::optional<std::string_view> startState) {
    if (FSM* machine = findFSM(name)) machine->run(startState.value_or(machine->def().initialstate));
}

void Machines::run() {
    const auto ensemble = ensemble_->hold();
    for (FSM* machine : std::vector(list_)) machine->run();
}

void Machines::beginFrame() {
    ensemble_->budget.renew();
}

void Machines::update() {
    beginFrame();
    const auto ensemble = ensemble_->hold();
    // By number, as the list may grow meanwhile.
    const auto& machines = ensemble->machines;
    for (std::size_t number = 0; number < machines.size(); ++number) {
        // Machines lie apart: each asks memory for its own hot data, then for its state's, then for its sources, then
        // for the works of its calls, a few turns before its own.
        const auto ahead = [&](std::size_t turns) -> const FSM* {
            return number + turns * prefetchDistance < machines.size()
                       ? machines[number + turns * prefetchDistance].get()
                       : nullptr;
        };
        if (const FSM* machine = ahead(4)) machine->prefetch();
        if (const FSM* machine = ahead(3)) machine->prefetchState();
        if (const FSM* machine = ahead(2)) machine->prefetchSources();
        if (const FSM* machine = ahead(1)) machine->prefetchWorks();
        machines[number]->tick();
    }
}

void Machines::signal(std::string_view event) {
    const Event id = ensemble_->events.find(event);
    auto listener = ensemble_->listeners.next(id, 0);
    if (!listener) return;

    const auto ensemble = ensemble_->hold();
    ensemble->nesting.enter([&] {
        for (; listener && ensemble->budget.spend(1); listener = ensemble->listeners.next(id, *listener + 1)) {
            ensemble->machines[*listener]->deliver(id);
        }
    });
}

const PlanSharing& Machines::plans() const {
    return ensemble_->reader.plans();
}

bool Machines::anyPreloading() const {
    return std::any_of(list_.begin(), list_.end(), [](const FSM* machine) { return machine->isPreloading(); });
}

bool Machines::allWaitAtBarrier() const {
    const auto wasRun = [](const FSM* machine) { return machine->wasRun(); };
    const auto holdsUp = [](const FSM* machine) { return machine->currstate() && !machine->waitsAtBarrier(); };
    if (list_.empty()) return true;
    return std::any_of(list_.begin(), list_.end(), wasRun) && std::none_of(list_.begin(), list_.end(), holdsUp);
}

}  // namespace storyrt
