#include "storyrt/tasks/task_list.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace storyrt {
namespace {

/// Stacks lie far apart, so a walk fetches each one this many tasks before its turn.
constexpr std::size_t lookahead = 4;
/// Fewer than there are stacks, so that tasks which pile up in one scheduler leave some for the others.
constexpr std::size_t maxTasks = 25'000;

/// A due time that is not a number never comes.
std::pair<double, TaskId> rank(const TaskList::Task& task) {
    return {std::isnan(task.time) ? std::numeric_limits<double>::infinity() : task.time, task.id};
}

std::string trace(const TaskList::Task& task) {
    const std::string_view path = task.origin.file;
    return fmt::format("task {}, scheduled at {}:{}", task.id, path.substr(path.rfind('/') + 1), task.origin.line);
}

}  // namespace

bool TaskList::Task::running() const {
    if (const auto* fiber = std::get_if<Fiber>(&work)) return fiber->status() == Fiber::Status::Running;
    return std::get<Stepper>(work).running;
}

const std::optional<std::string>& TaskList::Task::error() const {
    if (const auto* fiber = std::get_if<Fiber>(&work)) return fiber->error();
    return std::get<Stepper>(work).error;
}

TaskId TaskList::add(double time, std::function<void()> function, TaskOrigin origin) {
    return insert(
        std::make_unique<Task>(time, idcounter_ + 1, origin, std::in_place_type<Fiber>, context_, std::move(function)));
}

TaskId TaskList::add(double time, Step step, TaskOrigin origin) {
    return insert(std::make_unique<Task>(time, idcounter_ + 1, origin, std::in_place_type<Stepper>, std::move(step)));
}

TaskId TaskList::insert(std::unique_ptr<Task> task) {
    if (size_ == maxTasks) {
        if (!std::exchange(overrun_, true)) {
            context_.log().error(fmt::format("Scheduler ({}) : too many tasks; further ones are not started", name_));
        }
        return noTask;
    }
    slots_.push_back(std::move(task));
    ++size_;
    sorted_ = false;
    return ++idcounter_;
}

TaskList::Task* TaskList::find(TaskId id) {
    for (const Slot& slot : slots_) {
        if (slot && slot->id == id) return slot.get();
    }
    return nullptr;
}

void TaskList::remove(TaskId id) {
    const auto slot = std::find_if(slots_.begin(), slots_.end(), [id](const Slot& s) { return s && s->id == id; });
    if (slot == slots_.end()) return;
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
    if (!sorted_ && walks_ == 0) sort();
    ++walks_;
    Fiber::Exceptions& exceptions = Fiber::Exceptions::ofThisThread();
    for (std::size_t position = 0, end = slots_.size(); position < end; ++position) {
        Task* task = slots_[position].get();
        if (!task || !(task->time < now) || task->suspended || task->running()) continue;
        if (const std::size_t soon = position + lookahead; soon < end && slots_[soon]) {
            if (const auto* fiber = std::get_if<Fiber>(&slots_[soon]->work)) fiber->prefetch();
        }
        if (resume(*task, exceptions, position) || !slots_[position]) settle(*task, position);
    }
    --walks_;
    closeGaps();
}

bool TaskList::resume(Task& task, Fiber::Exceptions& exceptions, std::size_t position) {
    if (auto* fiber = std::get_if<Fiber>(&task.work)) {
        fiber->resume(exceptions);
        task.time += fiber->yielded();
        return fiber->status() == Fiber::Status::Ended;
    }
    auto& stepper = std::get<Stepper>(task.work);
    // A yield from a step has no stack of its own to suspend: outside a task, it fails and says so.
    Fiber* const outer = std::exchange(context_.running_, nullptr);
    stepper.running = true;
    std::optional<double> next;
    try {
        next = stepper.step();
    } catch (const std::exception& exception) {
        stepper.error = exception.what();
    } catch (...) {
        stepper.error = "unknown error";
    }
    stepper.running = false;
    context_.running_ = outer;
    if (next && slots_[position]) task.time += *next;
    return !next;
}

void TaskList::logTraces() const {
    for (const Slot& slot : slots_) {
        if (slot) context_.log().message(trace(*slot));
    }
}

void TaskList::sort() {
    std::sort(slots_.begin(), slots_.end(), [](const Slot& a, const Slot& b) { return rank(*a) < rank(*b); });
    sorted_ = true;
}

void TaskList::settle(Task& task, std::size_t position) {
    Slot owned;
    if (slots_[position]) {
        owned = vacate(slots_[position]);
    } else {
        const auto kept =
            std::find_if(leaving_.begin(), leaving_.end(), [&](const Slot& s) { return s.get() == &task; });
        owned = std::move(*kept);
        leaving_.erase(kept);
    }
    if (const auto& error = task.error()) {
        ++context_.failures_;
        context_.log().error(fmt::format("Scheduler ({}) : task error: {}: {}", name_, *error, trace(task)));
    }
}

TaskList::Slot TaskList::vacate(Slot& slot) {
    --size_;
    if (!slot->running()) return std::move(slot);
    leaving_.push_back(std::move(slot));
    return nullptr;
}

void TaskList::closeGaps() {
    if (walks_ == 0 && size_ != slots_.size()) std::erase(slots_, nullptr);
}

}  // namespace storyrt
