#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "storyrt/tasks/fiber.hpp"
#include "storyrt/tasks/task.hpp"

namespace storyrt {

/// The tasks of one scheduler, in running order. A tick shares its ownership, since a task may destroy the scheduler.
///
/// Destroying a task runs the task's own code, which may come back here. So a task always leaves the list first.
class TaskList {
public:
    /// Work that needs no stack of its own: each turn runs to its end and gives the seconds until the next one, or
    /// nothing when the work is done. It must not yield.
    using Step = std::function<std::optional<double>()>;

    /// A step, and whether one of its turns is under way.
    struct Stepper {
        Step step;
        bool running = false;
        std::optional<std::string> error;
    };

    struct Task {
        template <class Work, class... Arguments>
        Task(double due, TaskId number, TaskOrigin place, std::in_place_type_t<Work> kind, Arguments&&... arguments)
            : time(due), work(kind, std::forward<Arguments>(arguments)...), id(number), origin(place) {}

        double time;  ///< When it is due, on the scheduler's clock.
        bool suspended = false;
        std::variant<Fiber, Stepper> work;
        TaskId id;
        TaskOrigin origin;

        bool running() const;
        const std::optional<std::string>& error() const;
    };

    TaskList(TaskContext& context, std::string name) : context_(context), name_(std::move(name)) {}

    TaskId add(double time, std::function<void()> function, TaskOrigin origin);
    TaskId add(double time, Step step, TaskOrigin origin);
    /// Null when there is no such task.
    Task* find(TaskId id);
    void remove(TaskId id);
    void clear();
    std::size_t size() const { return size_; }

    /// Resumes the tasks that were due before `now`, each once.
    void walk(double now);
    void logTraces() const;

private:
    using Slot = std::unique_ptr<Task>;

    TaskId insert(std::unique_ptr<Task> task);
    /// Runs one turn of a due task; true when it has ended.
    bool resume(Task& task, Fiber::Exceptions& exceptions, std::size_t position);
    void sort();
    void settle(Task& task, std::size_t position);
    /// Gives the task to the caller to destroy; a running one is kept until it stops.
    Slot vacate(Slot& slot);
    void closeGaps();

    TaskContext& context_;
    std::string name_;
    std::vector<Slot> slots_;  ///< During a walk, a task that leaves makes a gap, so that the others keep their place.
    std::vector<Slot> leaving_;  ///< Removed while running.
    std::size_t size_ = 0;
    TaskId idcounter_ = noTask;
    int walks_ = 0;
    bool sorted_ = true;
    bool overrun_ = false;  ///< A task has been refused.
};

}  // namespace storyrt
