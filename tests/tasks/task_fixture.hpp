#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "storyrt/tasks/scheduler.hpp"
#include "support/manual_time.hpp"
#include "support/recorded_log.hpp"

namespace storyrt::test {

struct TaskFixture : testing::Test {
    /// Ticks with frames of that length, and returns what the tasks noted, with a dot after each tick.
    std::string tick(int count = 1, double seconds = 0.25) {
        time.frameSeconds = seconds;
        for (int i = 0; i < count; ++i) {
            scheduler.update();
            notes += '.';
        }
        return std::exchange(notes, {});
    }

    /// A task that notes its letter and yields, for ever.
    std::function<void()> repeating(char letter, double secs = 0) {
        return [this, letter, secs] {
            for (;; context.yield(secs)) notes += letter;
        };
    }

    /// Notes the letter when its last copy is destroyed.
    std::shared_ptr<void> noteOnExit(char letter) {
        return {nullptr, [this, letter](void*) { notes += letter; }};
    }

    std::string notes;
    ManualTime time;
    RecordedLog recorded;
    Log log{recorded};
    TaskContext context{time, log};
    Scheduler scheduler{context, "Main"};
};

}  // namespace storyrt::test
