/*
 * Keeps the event chains under way, one for each task that has any, so that nested events of one
 * task share a guard.
 */
#include "storyrt/fsm/event_nesting.hpp"

#include "storyrt/tasks/task_context.hpp"

namespace storyrt {

EventNesting::EventNesting(const TaskContext& tasks, const Log& log) : tasks_(tasks), log_(log) {
    chains_.reserve(4);
}

EventNesting::Chain::Chain(EventNesting& owner)
    : nesting(owner), task(owner.tasks_.runningTask()), guard(owner.log_, "Events") {
    nesting.chains_.push_back(this);
}

EventNesting::Chain::~Chain() {
    // Erased by value, as chains of interleaved tasks need not end in the order they began.
    std::erase(nesting.chains_, this);
}

EventNesting::Chain* EventNesting::chainOfRunningTask() const {
    for (Chain* chain : chains_) {
        if (chain->task == tasks_.runningTask()) return chain;
    }
    return nullptr;
}

}  // namespace storyrt
