#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storyrt/tasks/fiber.hpp"
#include "storyrt/tasks/task.hpp"

namespace storyrt {

/// The tasks of one scheduler, in running order. A tick shares its ownership, since a task may destroy the scheduler.
///
/// Destroying a task runs the task's own code, which may come back here. So a task always leaves the list first.
class TaskList {
public:
    /// Seconds until it is called again, or nothing once the waiting is over.
    using Wait = std::function<std::optional<double>()>;

    struct Task {
        double time;  ///< When it is due, on the scheduler's clock.
        bool suspended = false;
        Fiber fiber;
        TaskId id;
        TaskOrigin origin;
        /// Called in each due turn, without a stack of its own, until it gives nothing. The fiber runs after it.
        Wait wait;
    };

    /// Its ids go on from `idsGiven`.
    TaskList(TaskContext& context, std::string name, TaskId idsGiven = noTask)
        : context_(context), name_(std::move(name)), idcounter_(idsGiven) {}

    /// `function` may be empty when there is a `wait`. A task that was kept elsewhere until now keeps its `id`, which
    /// must be one that the list has not given.
    TaskId add(double time, std::function<void()> function, TaskOrigin origin, Wait wait = {}, TaskId id = noTask);
    /// Null when there is no such task.
    const Task* find(TaskId id) const;
    /// These do nothing for an id that is not in the list.
    void suspend(TaskId id);
    /// Makes a suspended task due at `time`.
    void resume(TaskId id, double time);
    void remove(TaskId id);
    void clear();
    std::size_t size() const { return size_; }

    /// Resumes the tasks that were due before `now`, each once, and lowers what `noteNextDueIn` gave to the earliest
    /// time at which one that is not suspended is due after that.
    void walk(double now);
    /// The scheduler that holds the list gives where it keeps that time, and takes it back when it goes: a task may
    /// destroy it during a walk.
    void noteNextDueIn(double* nextDue) { nextDue_ = nextDue; }
    void logTraces() const;

private:
    using Slot = std::unique_ptr<Task>;

    std::vector<Slot>::iterator slotOf(TaskId id);
    /// Null when there is no such task.
    Task* runnable(TaskId id);

    void sort();
    /// Goes on with the task's wait, and ends a task that has nothing more to do. True when its fiber is to run now.
    bool waitedFor(Task& task, std::size_t position);
    void settle(Task& task, std::size_t position);
    void report(const Task& task, std::string_view error);
    /// Gives the task to the caller to destroy; a running one is kept until it stops.
    Slot vacate(Slot& slot);
    void closeGaps();

    TaskContext& context_;
    std::string name_;
    std::vector<Slot> slots_;  ///< During a walk, a task that leaves makes a gap, so that the others keep their place.
    std::vector<Slot> leaving_;  ///< Removed while running.
    std::size_t size_ = 0;
    std::size_t waiting_ = 0;  ///< Of them, those that have a wait.
    TaskId idcounter_ = noTask;
    int walks_ = 0;
    bool sorted_ = true;
    bool overrun_ = false;  ///< A task has been refused.
    double* nextDue_ = nullptr;
};

}  // namespace storyrt
