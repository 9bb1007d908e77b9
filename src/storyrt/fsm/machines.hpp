#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "storyrt/fsm/content_budget.hpp"
#include "storyrt/fsm/fsm.hpp"

namespace storyrt {

class PlanSharing;

/// The state machines of a story, in list order.
class Machines {
public:
    /// What a machine takes of the content budget at least, and so the most machines that a story can have.
    static constexpr std::size_t entriesPerMachine = 10;
    static constexpr std::size_t maxMachines = ContentBudget::maxEntries / entriesPerMachine;

    explicit Machines(const MachineContext& context);
    Machines(const Machines&) = delete;
    Machines& operator=(const Machines&) = delete;
    ~Machines();

    /// Appends a machine for each row of the definition tree's `story.statemachines`: its name, state table, initial
    /// state and suspended flag. None is run.
    void build(const Definition& tree);
    /// The content budget left some of the machines or their states out, and said so.
    bool contentCut() const;
    /// Drops every machine, without calling exit handlers. The states of the next ones are read afresh.
    void clear();

    /// The pointers hold until `clear`; whatever lasts longer keeps a `Handle`.
    const std::vector<FSM*>& list() const { return list_; }
    /// The first of that name; null when there is none.
    FSM* findFSM(std::string_view name) const;
    FSM& createFSM(MachineDef def);
    void destroyFSM(std::string_view name);
    /// The same, since a machine has no task of its own to stop first.
    void removeFSM(std::string_view name) { destroyFSM(name); }
    /// Runs the named machine from the given state, or else from its initial one.
    void startFSM(std::string_view name, std::optional<std::string_view> startState = {});

    /// Runs every machine from its initial state.
    void run();
    /// Gives the machines a new frame's budget of work, as `update` does too.
    void beginFrame();
    /// Updates every machine once. A command may yield the calling task in the middle of it.
    void update();
    /// Hands an event to every machine that can react to it. Events that raise each other without end are cut off.
    void signal(std::string_view event);

    /// The plans that states defined alike share.
    const PlanSharing& plans() const;

    bool anyPreloading() const;
    /// Whether every machine that has a state waits in "preload_sync". Never, while there are machines and none was
    /// run.
    bool allWaitAtBarrier() const;

private:
    MachineContext context_;
    std::shared_ptr<Ensemble> ensemble_;
    std::vector<FSM*> list_;
    /// Those of one name in list order, as the list only ever grows at its end.
    std::multimap<std::string, FSM*, std::less<>> byName_;
};

}  // namespace storyrt
