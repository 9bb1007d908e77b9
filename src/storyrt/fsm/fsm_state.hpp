#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "storyrt/foundation/handle.hpp"
#include "storyrt/foundation/prefetch.hpp"
#include "storyrt/foundation/result.hpp"
#include "storyrt/fsm/kept_repeats.hpp"
#include "storyrt/fsm/state_def.hpp"
#include "storyrt/tasks/scheduler.hpp"
#include "storyrt/tasks/timer.hpp"

namespace storyrt {

class FSM;
class ScenePlayer;

/// One entry of a state: its clock, its actions and the choice of the transition that ends it.
///
/// Whoever calls into a state holds a share of it: a command may yield, and the machine may move on meanwhile.
class FSMState final : public Tracked {
public:
    /// What commands remember for as long as this entry lasts.
    struct Notes {
        /// What few entries have: it is made when it is first asked for.
        struct Marks {
            std::set<std::string, std::less<>> preloaded;
            std::set<std::string, std::less<>> checkpoints;
            std::map<std::string, int, std::less<>> datapointCount;
        };

        Marks& marks() {
            if (!marks_) marks_ = std::make_unique<Marks>();
            return *marks_;
        }

        bool started = false;  ///< The segment has been started.
        double startTime = 0;  ///< The raw clock stamp of that start.

    private:
        std::unique_ptr<Marks> marks_;
    };

    FSMState(FSM& owner, StateDef& def);

    FSM& owner() const { return owner_; }
    StateDef& def() const { return def_; }
    const std::string& name() const { return def_.name; }

    /// Seconds within the current pass.
    double localTime() const { return timer_.localtime; }
    /// Seconds since the state was entered.
    double totalTime() const { return timer_.totaltime; }
    /// The passes completed.
    int loopcounter() const { return loopcounter_; }
    /// How far the pass has come, from 0 to 1; 0 for a state without a length.
    double progress() const;
    /// A table that only a save can give it; else nil.
    const Value& vars() const { return vars_; }

    /// Made when it is first asked for, but its clock reads as if it had started with the state and moved in each of
    /// its updates, and the periodic actions that the state kept until then become its tasks. Its tasks stop,
    /// unfinished, when the state is left.
    Scheduler& scheduler();

    /// The list of its three times, its loop counter and its variables.
    Value save() const;
    Result<> restore(const Value& record);
    bool wasRestored() const { return wasRestored_; }

    /// Takes steps from the budget of this frame. False when the work must not be done.
    bool spend(std::size_t steps);

private:
    friend FSM;

    /// Asks memory for what an update reads: the state itself, then its definition and its sources once the state
    /// has come, then their works once they have. Each step reads only what an earlier one asked for. Always inlined,
    /// like every call that only asks memory.
    [[gnu::always_inline]] void prefetch() const {
        prefetchBytes(this, reinterpret_cast<const char*>(&vars_) - reinterpret_cast<const char*>(this));
    }
    [[gnu::always_inline]] void prefetchSources() const {
        __builtin_prefetch(&def_);
        if (scheduler_) scheduler_->prefetch();
        if (!ownWorks_) return;
        for (const std::size_t site : plan_.updateSites) prefetchBytes(&sources_[site].work, sizeof(CallSource::work));
    }
    [[gnu::always_inline]] void prefetchWorks() const {
        if (!ownWorks_) return;
        for (const std::size_t site : plan_.updateSites) sources_[site].prefetchWork();
    }
    /// `frameTime` is the engine's, which the scheduler's clock follows whatever `dt` is.
    void onUpdate(double dt, double frameTime);
    void processEvent(Event event);
    void seek(double progress);
    void stopTasks();

    void takeRecordedTransition();
    /// Plays the passes that have ended since `last`. Gives where the window of the present pass begins.
    double wrap(double duration, double last);
    void processTimedActions(double last, double now);
    void startPeriodicAction(const Action& action);
    /// The periodic actions that run at once, kept or tasks.
    std::size_t periodicCount() const { return kept_.size() + (scheduler_ ? scheduler_->taskCount() : 0); }
    /// The turns of a periodic action whose commands do not wait, as a task that only waits.
    Scheduler::Wait turnsOf(const Action& action, std::optional<RepeatWindow> window = {});
    void runKeptRepeats();
    void repeat(const Action& action);
    /// One turn of a periodic action: the seconds to its next turn, or nothing when it has ended.
    std::optional<double> repeatOnce(const Action& action, std::optional<RepeatWindow>& window);
    bool inActiveRange(const Action& action) const;
    void executeAction(const Action& action);
    bool holds(const Guarded& guarded, double actionTime);
    void executeCommands(const Guarded& guarded, double actionTime);
    void processTransitions(Event event, const Reaction* reaction);
    bool waitsForContent(const Transition& transition);
    void warnOnce(bool& warned, std::string_view problem) const;

    FSM& owner_;
    StateDef& def_;
    /// The definition's, at hand for every update.
    const StatePlan& plan_;
    std::span<CallSource> sources_;
    const bool ownWorks_;
    Scopes variables_;
    Timer timer_;
    int loopcounter_ = 0;
    int updatesUnderWay_ = 0;  ///< More than one while a command updates it again.
    bool wasRestored_ = false;
    const Transition* nextstate_ = nullptr;          ///< Takes effect at the start of the next update.
    const Transition* pendingTransition_ = nullptr;  ///< Chosen, but waits for the end of a pass or for content.
    /// What the scheduler's clock reads: the frame times of the state's updates. Until a task needs the scheduler, the
    /// state keeps the time for it.
    double schedulerTime_ = 0;
    std::unique_ptr<Scheduler> scheduler_;
    /// Until the scheduler is made.
    KeptRepeats kept_;
    /// From here on, what an update does not read.
    Value vars_;

public:
    Notes notes;
    std::shared_ptr<ScenePlayer> sceneplayer;
    /// Called when the state is left, once the next one has begun.
    std::function<void(FSMState&)> onexit;
    /// Called by `FSM::step`, with its seconds.
    std::function<void(double)> onstep;
};

using StatePtr = std::shared_ptr<FSMState>;

}  // namespace storyrt
