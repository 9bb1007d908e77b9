#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "storyrt/fsm/context.hpp"
#include "storyrt/fsm/fsm_state.hpp"
#include "storyrt/fsm/recycled_blocks.hpp"
#include "storyrt/fsm/state_table.hpp"

namespace storyrt {

namespace host {
class NativeFSM;
class ResourceGroup;
}  // namespace host

struct Ensemble;

struct MachineDef {
    std::string name;
    Definition statetable;
    std::string initialstate;
    /// Whether the machine is suspended whenever it has entered one of its states.
    bool suspended = false;
};

/// One story state machine. `Machines` makes and owns it.
class FSM final : public Tracked {
public:
    using GroupList = std::vector<Handle<host::ResourceGroup>>;

    /// What commands remember for as long as the machine lasts.
    struct Notes {
        /// "auto" or "manual": whether the start of a segment prefetches the states that may follow.
        std::optional<std::string> preloadAsyncMode;
        /// The resource groups made for entering a state, by its name. Sibling states share one list.
        std::map<std::string, std::shared_ptr<GroupList>, std::less<>> prefetchGroups;
    };

    FSM(Ensemble& ensemble, std::size_t number, MachineDef def, StateTable& states);

    const std::string& name() const { return def_.name; }
    const MachineDef& def() const { return def_; }
    const MachineContext& context() const;
    /// Empty when the engine has none of this name.
    const Handle<host::NativeFSM>& nativeFSM() const { return nativeFSM_; }

    /// Null when the state table lacks it.
    StateDef* findState(std::string_view name) const { return states_.find(name); }
    /// Those of the state table, which has "preload_sync" once the machine has been run.
    std::vector<std::string> stateNames() const;

    /// Null until the machine has been run.
    FSMState* currstate() const { return currstate_.get(); }
    /// The state left at the latest change.
    FSMState* prevstate() const { return prevstate_.get(); }
    /// The current state's name, or "inactive".
    std::string_view debugInfo() const;
    /// Empty, and 0, without such a state.
    std::string_view currentStateName() const { return nameOf(currstate_.get()); }
    std::string_view previousStateName() const { return nameOf(prevstate_.get()); }
    double currentStateProgress() const { return currstate_ ? currstate_->progress() : 0; }

    /// Enters "preload" at once, and the start state after the preload barrier. A missing start state only warns.
    void run() { run(def_.initialstate); }
    void run(std::string_view startState);
    /// From what `restore` gave; null stands for the initial state.
    void run(StatePtr startState);
    /// Whether `run` was called, even in vain.
    bool wasRun() const { return wasRun_; }
    bool isPreloading() const { return phase_ == Phase::Preload; }
    bool waitsAtBarrier() const { return phase_ == Phase::PreloadSync; }

    /// Neither does anything while the machine is suspended or has no state.
    void update();
    void signal(std::string_view event);

    void mute();
    void unmute();
    bool suspended() const { return suspended_; }

    /// Advances a `paused` machine by `dt` seconds, when its state has a step handler.
    void step(double dt);
    /// Forgets the previous state, and the current one too when it has an exit handler, which is called.
    void reset();

    /// The list of a state's name and record. Before the preload barrier, those of the state about to be entered.
    Value save() const;
    /// The state that a save record describes, for `run`; or why the record is unusable. It changes nothing.
    Result<StatePtr> restore(const Value& record);

    /// Logs the warning unless this machine has given it before: what goes wrong in every frame is told once.
    void warnOnce(std::string warning);

    /// The local variables. They are not saved.
    Variables vars;
    Notes notes;
    bool paused = false;

private:
    friend FSMState;
    friend class Machines;

    /// Whether the current state is one of the state table, or one of the two that lead up to the start state.
    enum class Phase { Own, Preload, PreloadSync };

    static std::string_view nameOf(const FSMState* state) { return state ? std::string_view(state->name()) : ""; }

    StatePtr makeState(std::string_view name);
    StatePtr makeState(StateDef& def);
    void warnOfMissingState(std::string_view name);
    void tick();
    /// Ask memory for what the next tick reads of the machine, or of its state, without waiting for it. Always
    /// inlined, as a call that only asks memory counts as doing nothing, and the compiler may drop it.
    [[gnu::always_inline]] void prefetch() const {
        __builtin_prefetch(&currstate_);
        vars.prefetch();
    }
    [[gnu::always_inline]] void prefetchState() const {
        if (currstate_) currstate_->prefetch();
    }
    [[gnu::always_inline]] void prefetchSources() const {
        if (currstate_) currstate_->prefetchSources();
    }
    [[gnu::always_inline]] void prefetchWorks() const {
        if (currstate_) currstate_->prefetchWorks();
    }
    void deliver(Event event);
    void setMuted(bool muted);
    bool canPrefetch(std::string_view state);
    void follow(const FSMState& left, const Transition& transition);
    void enter(const StatePtr& entered, Phase phase);
    void updateState(StatePtr state, double dt, double frameTime);
    void retire(const StatePtr& left);
    void listen(const FSMState* left, const FSMState* entered);
    void onTransition(FSMState* left, FSMState& entered);
    void stop();

    /// A state, and the counts that `std::allocate_shared` keeps beside it.
    using StateBlocks = RecycledBlocks<sizeof(FSMState) + 4 * sizeof(void*), alignof(FSMState)>;

    /// Before the states: it outlives them.
    StateBlocks stateMemory_;
    StatePtr currstate_;
    bool suspended_ = false;
    Phase phase_ = Phase::Own;
    bool wasRun_ = false;
    Ensemble& ensemble_;
    /// Left in the middle of their update, which they still finish before they stop.
    std::vector<StatePtr> finishing_;
    std::size_t number_;
    StatePtr prevstate_;
    StatePtr startState_;  ///< Until the preload barrier is passed.
    StateTable& states_;
    Handle<host::NativeFSM> nativeFSM_;
    MachineDef def_;
    std::string qualifiedName_;  ///< Kept for its memory: a waiting transition asks the engine in every frame.
    std::unique_ptr<std::set<std::string, std::less<>>> told_;  ///< Made by the first warning: most machines give none.
};

/// The body of a task that updates one machine in every tick, for as long as the machine lasts.
void fsmTask(const Handle<FSM>& machine);

}  // namespace storyrt
