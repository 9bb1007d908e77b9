/*
 * Puts a clock in front of a `TaskList`: due times are computed here from `timer_`, while the list
 * holds the tasks and runs them. `nextDue_` is a lower bound that lets `update` skip the walk;
 * adding and resuming lower it, and a walk finds it anew. A task can destroy the scheduler in the
 * middle of a tick, so `self` hands out a shared pointer that the destructor nulls.
 */
#include "storyrt/tasks/scheduler.hpp"

#include <algorithm>

#include "storyrt/tasks/task_list.hpp"

namespace storyrt {

Scheduler::Scheduler(std::string name, Scheduler& parent, double freq) : Scheduler(parent.context_, std::move(name)) {
    // The loop looks at `*child` again after each yield, as the child may be gone by then. For the
    // same reason it holds the context itself and does not reach it through the child.
    parent.schedule(0, [child = self(), &context = context_, freq] {
        while (*child && !(*child)->killed_) {
            (*child)->update();
            context.yield(freq);
        }
    });
}

Scheduler::~Scheduler() {
    // Comes before `reset`, which unwinds tasks and so runs their destructors. A walk under way
    // keeps the list alive and would write to `nextDue_` at its end, so the list has to forget
    // that address too.
    if (self_) *self_ = nullptr;
    if (!tasks_) return;
    tasks_->noteNextDueIn(nullptr);
    reset();
}

TaskId Scheduler::schedule(double delay, std::function<void()> func, TaskOrigin origin) {
    if (!func) return noTask;
    if (!tasks_) makeTasks();
    return added(timer_.localtime + delay, tasks_->add(timer_.localtime + delay, std::move(func), origin));
}

TaskId Scheduler::scheduleWaiting(double delay, Wait wait, std::function<void()> then, TaskOrigin origin) {
    if (!wait) return schedule(delay, std::move(then), origin);
    if (!tasks_) makeTasks();
    return added(timer_.localtime + delay,
                 tasks_->add(timer_.localtime + delay, std::move(then), origin, std::move(wait)));
}

void Scheduler::adoptWaiting(TaskId id, double time, Wait wait, TaskOrigin origin) {
    if (!tasks_) makeTasks();
    added(time, tasks_->add(time, {}, origin, std::move(wait), id));
}

void Scheduler::remove(TaskId id) {
    if (tasks_) tasks_->remove(id);
}

void Scheduler::abort(TaskId id, std::optional<double> delay) {
    if (!delay) {
        remove(id);
    } else if (contains(id)) {
        schedule(*delay, [this, id] { remove(id); });
    }
}

void Scheduler::suspend(TaskId id) {
    if (tasks_) tasks_->suspend(id);
}

void Scheduler::resume(TaskId id, double delay) {
    if (!tasks_) return;
    tasks_->resume(id, timer_.localtime + delay);
    // Lowered even when the id is not in the list: too early a time costs one walk, which finds
    // the right one.
    nextDue_ = std::min(nextDue_, timer_.localtime + delay);
}

std::optional<bool> Scheduler::wait(std::optional<TaskId> id, std::optional<int> maxIterations) {
    if (id && !contains(*id)) return std::nullopt;
    // Outlives the scheduler, so the loop can tell that a tick destroyed it before it touches a
    // member.
    const auto alive = self();
    for (std::int64_t ticks = 0; *alive && (id ? contains(*id) : taskCount() > 0); ++ticks) {
        if (maxIterations && ticks >= *maxIterations) return false;
        update();
    }
    return true;
}

void Scheduler::reset() {
    if (tasks_) tasks_->clear();
}

void Scheduler::dumpTraceback() const {
    if (tasks_) tasks_->logTraces();
}

std::string Scheduler::name() const {
    if (owner_) return std::string(*owner_) + "Scheduler";
    return name_.empty() ? "scheduler" + std::to_string(number_) : name_;
}

bool Scheduler::contains(TaskId id) const {
    return tasks_ && tasks_->find(id);
}

std::size_t Scheduler::taskCount() const {
    return tasks_ ? tasks_->size() : 0;
}

// `nextDue_` stays infinite until there is a list, so `update` does not get here with `tasks_`
// null. Nothing may touch a member after the walk.
void Scheduler::runDueTasks() {
    // A task may destroy this scheduler.
    const std::shared_ptr<TaskList> tasks = tasks_;
    // The walk lowers it again, as do the tasks that it adds.
    nextDue_ = std::numeric_limits<double>::infinity();
    tasks->walk(timer_.localtime);
}

void Scheduler::makeTasks() {
    tasks_ = std::make_shared<TaskList>(context_, name(), idsGiven_);
    tasks_->noteNextDueIn(&nextDue_);
}

TaskId Scheduler::added(double time, TaskId id) {
    // The order of the arguments matters: `std::min` gives its first one when the second is NaN,
    // so such a time leaves `nextDue_` as it was.
    if (id != noTask) nextDue_ = std::min(nextDue_, time);
    return id;
}

std::shared_ptr<Scheduler*> Scheduler::self() {
    if (!self_) self_ = std::make_shared<Scheduler*>(this);
    return self_;
}

}  // namespace storyrt
