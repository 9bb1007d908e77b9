#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "storyrt/foundation/log.hpp"
#include "storyrt/host/time.hpp"
#include "storyrt/tasks/stack_pool.hpp"
#include "storyrt/tasks/task.hpp"

namespace storyrt {

class Fiber;

/// What a switch of stacks hands to the task that goes on.
struct Resumer {
    void* context;
    void* data;
};

/// What the schedulers of one runtime share. It must outlive them.
class TaskContext {
public:
    TaskContext(const host::Time& time, const Log& log) : time_(time), log_(log) {}

    /// Suspends the innermost running task, and moves its due time on by `secs`. Throws outside a task.
    ///
    /// When the task is removed meanwhile, this throws something that is no `std::exception`, to unwind the task's
    /// stack. So never yield below a destructor, and rethrow whatever `catch (...)` catches.
    void yield(double secs = 0) { finishYield(beginYield(secs)); }
    bool insideTask() const { return running_ != nullptr; }
    /// Tells tasks apart: the innermost one that is running, or null.
    const Fiber* runningTask() const { return running_; }

    /// How many tasks have ended with an error.
    std::size_t failures() const { return failures_; }
    /// Counts a task of the named scheduler that ended with the error, and logs it.
    void reportError(std::string_view scheduler, std::string_view error, TaskId id, TaskOrigin origin);
    /// "task ID, scheduled at FILE:LINE".
    static std::string trace(TaskId id, TaskOrigin origin);

    /// While it lives, a yield fails as it does outside a task: for work that runs without a stack of its own, which
    /// must not suspend the task that calls it.
    class NoYield {
    public:
        explicit NoYield(TaskContext& context) : context_(context), outer_(std::exchange(context.running_, nullptr)) {}
        NoYield(const NoYield&) = delete;
        NoYield& operator=(const NoYield&) = delete;
        ~NoYield() { context_.running_ = outer_; }

    private:
        TaskContext& context_;
        Fiber* outer_;
    };

    const host::Time& time() const { return time_; }
    const Log& log() const { return log_; }

private:
    friend class Fiber;
    friend class Scheduler;
    friend class TaskList;

    /// The processor mispredicts every return that follows a switch of stacks. So `yield` is in two halves, of which
    /// the first ends with the switch and the second is called after it.
    Resumer beginYield(double secs);
    void finishYield(Resumer resumer);

    const host::Time& time_;
    const Log& log_;
    StackPool stacks_;
    Fiber* running_ = nullptr;
    std::size_t schedulersMade_ = 0;
    std::size_t failures_ = 0;
};

}  // namespace storyrt
