/*
 * Tests what becomes of tasks, their stacks and their schedulers when something ends early: a task
 * is removed while suspended, a scheduler is destroyed by its own task, or a stack cannot be had.
 * `noteOnExit` gives an object that notes its letter when destroyed, which shows that a stack was
 * unwound or a function released. A '?' marks code that must not run, and `tick` returns the notes
 * made since the last call, with a dot after each tick.
 */
#include <array>
#include <exception>

#include <sys/resource.h>

#include "storyrt/tasks/sanitizer.hpp"
#include "tasks/task_fixture.hpp"

namespace storyrt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TaskLifetime = test::TaskFixture;

TEST_F(TaskLifetime, RemovingASuspendedTaskUnwindsItPastItsHandlers) {
    const TaskId id = scheduler.schedule(0, [&] {
        const auto local = noteOnExit('x');
        try {
            // Removal unwinds the task from this yield with something that is not a
            // std::exception, so the handler below does not catch it and the task cannot carry on.
            context.yield();
        } catch (const std::exception&) {
            notes += '?';
        }
        notes += '?';
    });
    // This one has not run, so there is no stack to unwind; 'y' shows that its function and
    // captures are destroyed too.
    const TaskId unstarted = scheduler.schedule(9, [this, captured = noteOnExit('y')] { notes += '?'; });
    tick();
    scheduler.remove(id);
    scheduler.remove(unstarted);
    EXPECT_EQ(tick(), "xy.");
    EXPECT_EQ(context.failures(), 0);
}

TEST_F(TaskLifetime, ATaskThatRemovesItselfRunsOnToItsNextYield) {
    scheduler.schedule(0, [&] {
        const auto local = noteOnExit('x');
        // Task numbers start at 1, so this is the running task itself. It goes on to note 'a' and
        // is unwound at the yield, which puts 'x' before the 'b' of the next task.
        scheduler.remove(1);
        notes += 'a';
        context.yield();
        notes += '?';
    });
    scheduler.schedule(0, repeating('b'));
    EXPECT_EQ(tick(2), "axb.b.");
}

TEST_F(TaskLifetime, ATaskMayDestroyItsSchedulerAndThenFail) {
    auto doomed = std::make_unique<Scheduler>(context, "Doomed");
    doomed->schedule(0, [&] {
        const auto local = noteOnExit('x');
        context.yield();
    });
    doomed->schedule(0, [&] {
        // Unwinds the first task, which notes 'x', while this one still runs on its own stack. Its
        // later exception must still be logged under the name of the destroyed scheduler, and the
        // third task must not start.
        doomed.reset();
        throw std::runtime_error("late");
    });
    doomed->schedule(0, repeating('?'));
    doomed->update();
    EXPECT_EQ(notes, "x");
    EXPECT_THAT(recorded.errors, ElementsAre(HasSubstr("Scheduler (Doomed) : task error: late")));
}

TEST_F(TaskLifetime, ParentAndChildMayBeDestroyedInAnyOrderEvenByTheChildsTask) {
    // The letters say what the child's task destroys, and in what order: 'p' the parent, 'c' the
    // child. What is left goes at the end of the round, and each round must note one 'x'.
    for (const std::string order : {"p", "c", "pc", "cp"}) {
        auto parent = std::make_unique<Scheduler>(context);
        auto child = std::make_unique<Scheduler>("Child", *parent);
        child->schedule(0, [&] {
            const auto local = noteOnExit('x');
            for (const char which : order) (which == 'p' ? parent : child).reset();
            for (;;) context.yield();
        });
        // The task may destroy the parent during an update, so the pointer is checked again before
        // the next one.
        for (int i = 0; i < 2 && parent; ++i) parent->update();
        EXPECT_TRUE(!parent || parent->taskCount() == 0) << order;
    }
    EXPECT_EQ(notes, "xxxx");
    EXPECT_EQ(context.failures(), 0);
}

TEST_F(TaskLifetime, TheDestructorsOfARemovedTaskMayUseTheScheduler) {
    scheduler.schedule(0, [&] {
        // A shared_ptr calls its deleter even for a null pointer, so this runs code when the task
        // is unwound.
        const std::shared_ptr<void> local(nullptr, [&](void*) {
            scheduler.remove(2);
            for (int i = 0; i < 3; ++i) scheduler.schedule(0, [&] { notes += 'n'; });
        });
        context.yield();
    });
    scheduler.schedule(0, repeating('a'));
    tick();
    // Unwinding the first task removes the second and adds three more while the reset is under
    // way. Those three survive it and run in the next tick.
    scheduler.reset();
    EXPECT_EQ(tick(2), "nnn..");
}

TEST_F(TaskLifetime, ATaskMayTickItsOwnScheduler) {
    // The inner wait ticks the scheduler from inside one of its tasks until the 0.3 seconds have
    // passed. Those ticks leave no dots, so just one shows.
    scheduler.schedule(0, [&] { scheduler.wait(scheduler.schedule(0.3, [&] { notes += 'b'; })); });
    EXPECT_EQ(tick(), "b.");
    EXPECT_EQ(scheduler.taskCount(), 0);
}

TEST_F(TaskLifetime, EachTaskHandlesItsOwnException) {
    for (const char* text : {"first", "second", "removed"}) {
        scheduler.schedule(0, [this, text] {
            // The C++ runtime tracks caught exceptions per thread, not per stack. Here the test is
            // inside a handler, and earlier tasks are suspended in theirs; a new task must see
            // none of them.
            EXPECT_FALSE(std::current_exception());
            try {
                throw std::runtime_error(text);
            } catch (const std::exception&) {
                context.yield();
                // Must rethrow this task's own exception, although others were caught while it was
                // suspended.
                throw;
            }
        });
    }
    try {
        throw 7;
    } catch (int) {
        tick();
        scheduler.remove(3);
        // After the ticks and the unwinding of the third task, the 7 must still be the exception
        // that this handler rethrows.
        EXPECT_THROW(throw, int);
    }
    EXPECT_FALSE(std::current_exception());
    tick();
    // "removed" is missing because unwinding a removed task is not a failure.
    EXPECT_THAT(recorded.errors, ElementsAre(HasSubstr("first"), HasSubstr("second")));
}

TEST_F(TaskLifetime, AStackHoldsDeepCallsAndServesAgainAfterBeingUnwound) {
    const std::function<void(int)> descend = [&](int levels) {
        // With 101 calls of 8000 bytes, the first round needs more than 800,000 bytes of stack.
        // The volatile array, written again after the call, keeps each frame in place until its
        // callee returns.
        std::array<volatile char, 8000> frame{};
        levels > 0 ? descend(levels - 1) : context.yield();
        frame.back() = 1;
    };
    for (int round = 0; round < 3; ++round) {
        scheduler.schedule(0, [&] { descend(100 - round); });
        tick();
        EXPECT_EQ(scheduler.taskCount(), 1);
        // Unwinds the suspended task from its deepest call, so that the next round can start
        // afresh.
        scheduler.reset();
    }
}

TEST_F(TaskLifetime, ATaskThatGetsNoStackFails) {
    if (sanitizer::enabled) GTEST_SKIP() << "the sanitizer cannot run without address space";
    scheduler.schedule(0, repeating('?'));
    rlimit before{};
    getrlimit(RLIMIT_AS, &before);
    // A soft limit of zero makes new mappings fail but leaves existing memory usable. Keeping the
    // hard limit is what allows the soft one to be raised again.
    const rlimit none{0, before.rlim_max};
    setrlimit(RLIMIT_AS, &none);
    scheduler.update();
    // Restored before the checks, which need memory themselves.
    setrlimit(RLIMIT_AS, &before);

    EXPECT_THAT(recorded.errors, ElementsAre(HasSubstr("task error: no memory")));
    // The failure must not last: a task scheduled afterwards gets its stack.
    scheduler.schedule(0, repeating('a'));
    EXPECT_EQ(tick(), "a.");
}

}  // namespace
}  // namespace storyrt
