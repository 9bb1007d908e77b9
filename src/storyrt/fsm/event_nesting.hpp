#pragma once

#include <optional>
#include <vector>

#include "storyrt/foundation/nesting_guard.hpp"

namespace storyrt {

class Fiber;
class TaskContext;

/// Limits how deep events nest. Each task counts on its own: one that has yielded in the middle of an event must not
/// weigh on the events of the others.
class EventNesting {
public:
    EventNesting(const TaskContext& tasks, const Log& log);

    /// Does the work of one event, unless events have nested too far.
    template <class Work>
    void enter(Work work) {
        std::optional<Chain> outermost;
        Chain* chain = chainOfRunningTask();
        if (!chain) chain = &outermost.emplace(*this);
        if (const auto level = chain->guard.enter()) work();
    }

private:
    /// The events under way in one task, or outside every task.
    struct Chain {
        explicit Chain(EventNesting& owner);
        Chain(const Chain&) = delete;
        Chain& operator=(const Chain&) = delete;
        ~Chain();

        EventNesting& nesting;
        const Fiber* task;
        NestingGuard guard;
    };

    Chain* chainOfRunningTask() const;

    const TaskContext& tasks_;
    const Log& log_;
    std::vector<Chain*> chains_;
};

}  // namespace storyrt
