/*
 * Holds one scheduler's tasks in a vector of owning slots and runs the due ones in `walk`. Walks
 * can nest, and tasks may add or remove others meanwhile, so a removed task leaves an empty slot
 * and positions hold until the outermost walk closes the gaps. A task removed while it runs is
 * parked in `leaving_` until `settle` destroys it. `size_` counts the filled slots and `waiting_`
 * those that still have a wait; `vacate` keeps both in step.
 */
#include "storyrt/tasks/task_list.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace storyrt {
namespace {

/// Stacks lie far apart, so a walk fetches each one this many tasks before its turn.
constexpr std::size_t lookahead = 4;

/// A due time that is not a number never comes.
std::pair<double, TaskId> rank(const TaskList::Task& task) {
    // NaN would break the strict order that `std::sort` needs. Equal times go by id: ids 1, 2 and
    // 3 due at 2, 1 and 2 sort to 2, 1, 3.
    return {std::isnan(task.time) ? std::numeric_limits<double>::infinity() : task.time, task.id};
}

}  // namespace

TaskId TaskList::add(double time, std::function<void()> function, TaskOrigin origin, Wait wait, TaskId id) {
    const bool full = wait ? waiting_ == maxWaitingTasks : size_ - waiting_ == maxRunningTasks;
    if (full) {
        if (!std::exchange(overrun_, true)) {
            ++context_.failures_;
            context_.log().error(fmt::format("Scheduler ({}) : too many tasks; further ones are not started", name_));
        }
        return noTask;
    }
    // Has to come before the initializer below, which moves `wait` away.
    if (wait) ++waiting_;
    Slot task(new Task{.time = time,
                       .fiber{context_, std::move(function)},
                       .id = id != noTask ? id : ++idcounter_,
                       .origin = origin,
                       .wait = std::move(wait)});
    slots_.push_back(std::move(task));
    ++size_;
    // A walk under way stops at the end it began with, so it does not reach the new task; the next
    // outermost walk sorts it in.
    sorted_ = false;
    return slots_.back()->id;
}

const TaskList::Task* TaskList::find(TaskId id) const {
    for (const Slot& slot : slots_) {
        if (slot && slot->id == id) return slot.get();
    }
    return nullptr;
}

void TaskList::suspend(TaskId id) {
    if (Task* task = runnable(id)) task->suspended = true;
}

void TaskList::resume(TaskId id, double time) {
    Task* task = runnable(id);
    if (!task || !task->suspended) return;
    task->suspended = false;
    task->time = time;
}

void TaskList::remove(TaskId id) {
    const auto slot = slotOf(id);
    if (slot == slots_.end()) return;
    // Destroyed only on return, after the gaps are closed: unwinding the task runs destructors
    // that may call this list again. For a running task it is null.
    const Slot removed = vacate(*slot);
    closeGaps();
}

void TaskList::clear() {
    std::vector<Slot> removed;
    removed.reserve(slots_.size());
    for (Slot& slot : slots_) {
        if (slot) removed.push_back(vacate(slot));
    }
    closeGaps();
}

void TaskList::walk(double now) {
    // Only the outermost walk may sort: an outer one relies on its positions, and `rank` needs
    // slots without gaps.
    if (!sorted_ && walks_ == 0) sort();
    ++walks_;
    Fiber::Exceptions& exceptions = Fiber::Exceptions::ofThisThread();
    for (std::size_t position = 0, end = slots_.size(); position < end; ++position) {
        Task* task = slots_[position].get();
        // Written as a negation so that a NaN time is skipped as well. A task due at exactly `now`
        // waits for a later tick. A running task is met here when it ticks its own scheduler.
        if (!task || !(task->time < now) || task->suspended || task->fiber.status() == Fiber::Status::Running) continue;
        if (task->wait && !waitedFor(*task, position)) continue;
        if (const std::size_t soon = position + lookahead; soon < end && slots_[soon]) slots_[soon]->fiber.prefetch();
        task->fiber.resume(exceptions);
        // Counts from the due time, not from `now`, so lateness does not add up: due at 1.0, run
        // at 1.03 and yielding 0.5, it is next due at 1.5.
        task->time += task->fiber.yielded();
        if (task->fiber.status() == Fiber::Status::Ended || !slots_[position]) settle(*task, position);
    }
    --walks_;
    closeGaps();
    if (!nextDue_) return;
    for (const Slot& slot : slots_) {
        if (slot && !slot->suspended && slot->time < *nextDue_) *nextDue_ = slot->time;
    }
}

std::vector<TaskList::Slot>::iterator TaskList::slotOf(TaskId id) {
    return std::find_if(slots_.begin(), slots_.end(), [id](const Slot& slot) { return slot && slot->id == id; });
}

TaskList::Task* TaskList::runnable(TaskId id) {
    const auto slot = slotOf(id);
    return slot == slots_.end() ? nullptr : slot->get();
}

void TaskList::logTraces() const {
    for (const Slot& slot : slots_) {
        if (slot) context_.log().message(TaskContext::trace(slot->id, slot->origin));
    }
}

void TaskList::sort() {
    std::sort(slots_.begin(), slots_.end(), [](const Slot& a, const Slot& b) { return rank(*a) < rank(*b); });
    sorted_ = true;
}

// True only when the wait is over and there is work to run in this same tick. Otherwise the task
// has a later due time or has left the list.
bool TaskList::waitedFor(Task& task, std::size_t position) {
    std::optional<double> seconds;
    std::optional<std::string> error;
    // Without a stack of its own a wait cannot be suspended: a yield from it fails and says so, rather than suspend the
    // task that ticks this scheduler.
    try {
        const TaskContext::NoYield noYield(context_);
        seconds = task.wait();
    } catch (const std::exception& exception) {
        error = exception.what();
    } catch (...) {
        error = "unknown error";
    }
    if (error) {
        const Slot failed = vacate(slots_[position]);
        report(*failed, *error);
        return false;
    }
    if (seconds) {
        task.time += *seconds;
        return false;
    }
    // Cleared and uncounted together, since `vacate` below would take a task that still has its
    // wait off `waiting_` a second time.
    task.wait = nullptr;
    --waiting_;
    if (task.fiber.hasWork()) return true;
    const Slot done = vacate(slots_[position]);
    return false;
}

void TaskList::settle(Task& task, std::size_t position) {
    // Keeps the task alive until its error is reported. Destroying it on return also unwinds a
    // task that was removed but has not ended.
    Slot owned;
    if (slots_[position]) {
        owned = vacate(slots_[position]);
    } else {
        const auto kept =
            std::find_if(leaving_.begin(), leaving_.end(), [&](const Slot& s) { return s.get() == &task; });
        owned = std::move(*kept);
        leaving_.erase(kept);
    }
    if (const auto& error = task.fiber.error()) report(task, *error);
}

void TaskList::report(const Task& task, std::string_view error) {
    context_.reportError(name_, error, task.id, task.origin);
}

TaskList::Slot TaskList::vacate(Slot& slot) {
    --size_;
    if (slot->wait) --waiting_;
    // A running task is still using its stack, so the caller gets null and the task stays in
    // `leaving_` until it yields or ends.
    if (slot->fiber.status() != Fiber::Status::Running) return std::move(slot);
    leaving_.push_back(std::move(slot));
    return nullptr;
}

void TaskList::closeGaps() {
    // With 5 slots and a `size_` of 3, two are empty. Erasing keeps the others in order, so
    // `sorted_` still holds.
    if (walks_ == 0 && size_ != slots_.size()) std::erase(slots_, nullptr);
}

}  // namespace storyrt
