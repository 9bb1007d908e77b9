#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "storyrt/foundation/prefetch.hpp"
#include "storyrt/tasks/task.hpp"
#include "storyrt/tasks/task_context.hpp"
#include "storyrt/tasks/timer.hpp"

namespace storyrt {

class TaskList;

/// Runs cooperative tasks on a clock of its own. Until its first task it allocates nothing.
///
/// Any task may remove any task, reset the scheduler or destroy it. A suspended task that is removed is unwound at
/// once, which runs its destructors; a running one goes on to its next `yield` and is unwound there.
class Scheduler {
public:
    /// Gives the name `owner` + "Scheduler" without making a copy: the text must outlive the scheduler.
    struct NamedAfter {
        std::string_view owner;
    };

    /// Without a name it is "scheduler" and the number of schedulers that the context made before.
    explicit Scheduler(TaskContext& context, std::string name = {})
        : context_(context), name_(std::move(name)), number_(context.schedulersMade_++), timer_(context.time()) {}
    /// `localtime` is where its clock starts, for an owner that makes it only once it is needed; its task ids go on
    /// from `idsGiven`, which the owner gave to work that it kept until then.
    Scheduler(TaskContext& context, NamedAfter name, double localtime = 0, TaskId idsGiven = noTask)
        : Scheduler(context) {
        owner_ = name.owner;
        timer_.localtime = localtime;
        idsGiven_ = idsGiven;
    }
    /// A child, which a task of `parent` ticks every `freq` seconds. Either may be destroyed first.
    Scheduler(std::string name, Scheduler& parent, double freq = 0);

    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// Seconds until a waiting task asks again, or nothing once its waiting is over.
    using Wait = std::function<std::optional<double>()>;

    /// The task first runs in the first later tick whose clock is past the present time plus `delay` seconds.
    /// An empty function adds nothing and gives `noTask`. So does one task too many, with one error.
    TaskId schedule(double delay, std::function<void()> func, TaskOrigin origin = TaskOrigin::here());
    /// A task that waits without a stack of its own, so that there can be many more of them: it calls `wait` when it is
    /// due, as `schedule`'s task would run, and moves its due time on by what `wait` gives. Once that is nothing, it
    /// runs `then` at once, if there is one, as `schedule`'s task. `wait` must not remove its task; one that yields
    /// fails.
    TaskId scheduleWaiting(double delay, Wait wait, std::function<void()> then = {},
                           TaskOrigin origin = TaskOrigin::here());
    /// The same for waiting work that the owner kept until now: it becomes a task with the id that the owner gave it,
    /// due at `time` on this clock.
    void adoptWaiting(TaskId id, double time, Wait wait, TaskOrigin origin = TaskOrigin::here());

    /// One tick: steps the clock by the frame's time and resumes each due task once. A task that throws is logged and
    /// removed.
    void update() {
        timer_.step();
        if (nextDue_ < timer_.localtime) runDueTasks();
    }

    /// Asks memory for what `update` reads, without waiting for it.
    [[gnu::always_inline]] void prefetch() const {
        const auto* first = reinterpret_cast<const char*>(&timer_);
        prefetchBytes(first, reinterpret_cast<const char*>(&nextDue_ + 1) - first);
    }

    /// These four do nothing for an id that is not in the list.
    void remove(TaskId id);
    /// Removes the task, after `delay` seconds when there is one.
    void abort(TaskId id, std::optional<double> delay = {});
    void suspend(TaskId id);
    /// Makes a task that `suspend` stopped due `delay` seconds from now.
    void resume(TaskId id, double delay = 0);

    /// Ticks until the task is gone, or without an id until all are. False when `maxIterations` ticks did not suffice;
    /// empty when there is no such task.
    std::optional<bool> wait(std::optional<TaskId> id = {}, std::optional<int> maxIterations = {});

    /// Removes every task. The clock keeps its time.
    void reset();
    /// Ends the ticks that a child gets from its parent.
    void kill() { killed_ = true; }
    /// Logs where each task was scheduled.
    void dumpTraceback() const;

    /// See `TaskContext`: these concern the innermost running task, whichever scheduler it belongs to.
    void yield(double secs = 0) { context_.yield(secs); }
    bool insideTask() const { return context_.insideTask(); }

    std::string name() const;
    bool contains(TaskId id) const;
    std::size_t taskCount() const;
    bool killed() const { return killed_; }
    const Timer& timer() const { return timer_; }
    TaskContext& context() const { return context_; }

private:
    void runDueTasks();
    void makeTasks();
    /// Notes when the task that `add` gave is due.
    TaskId added(double time, TaskId id);
    /// Points to this scheduler for as long as it lives.
    std::shared_ptr<Scheduler*> self();

    TaskContext& context_;
    std::string name_;
    std::optional<std::string_view> owner_;
    std::size_t number_;
    Timer timer_;
    std::shared_ptr<TaskList> tasks_;
    /// No task that is not suspended is due before it, so that a tick in which none is due looks at none.
    double nextDue_ = std::numeric_limits<double>::infinity();
    std::shared_ptr<Scheduler*> self_;
    TaskId idsGiven_ = noTask;
    bool killed_ = false;
};

}  // namespace storyrt
