/*
 * Tests the scheduler's order, due times, waits, limits, failures and nesting. Most tests compare
 * the string that `tick` returns: the letters that tasks noted, with a dot after each tick. A tick
 * moves the clock by a quarter of a second unless its second argument says otherwise. Task numbers
 * start at 1 in each scheduler, which is how some tests name a task without keeping its id.
 */
#include <cmath>

#include "tasks/task_fixture.hpp"

namespace storyrt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using SchedulerTest = test::TaskFixture;

TEST_F(SchedulerTest, TasksKeepTheOrderOfTheLastSortUntilOneIsAdded) {
    EXPECT_EQ(scheduler.schedule(0.1, repeating('a')), 1);
    EXPECT_EQ(scheduler.schedule(0, repeating('b', 0.2)), 2);
    EXPECT_EQ(scheduler.schedule(0, repeating('c')), 3);
    EXPECT_EQ(scheduler.schedule(0, nullptr), noTask);
    EXPECT_EQ(tick(2), "bca.bca.");
    // Adding a task makes the scheduler sort again. By now 'c' is due at 0, 'a' at 0.1 and 'b' at
    // 0.4, which gives "cab". The new task, whose time is not a number, does not come due in this
    // tick.
    scheduler.schedule(std::nan(""), repeating('x'));
    EXPECT_EQ(tick(), "cab.");
}

TEST_F(SchedulerTest, ATaskIsDueOnlyOnceTheClockIsPastItsTime) {
    // The ticks show 0.25, 0.5 and 0.75; at exactly 0.5 the task is not yet due, so it runs in the
    // third.
    scheduler.schedule(0.5, [&] {
        notes += 'a';
        // Already overdue when added, yet it waits for the next tick instead of joining the
        // current walk.
        scheduler.schedule(-1, [&] { notes += 'b'; });
    });
    EXPECT_EQ(tick(5), "..a.b..");
    EXPECT_EQ(scheduler.taskCount(), 0);
}

TEST_F(SchedulerTest, WhileTheClockStandsStillOnlyTasksThatYieldNoTimeRun) {
    scheduler.schedule(0, repeating('a'));
    scheduler.schedule(0, repeating('b', 1));
    EXPECT_EQ(tick(), "ab.");
    scheduler.schedule(0, repeating('c'));
    // The clock stays at 0.25. 'a' is still due at 0, 'b' has moved on to 1, and 'c', added at
    // 0.25, is due at just that time, which the clock has to pass first.
    EXPECT_EQ(tick(2, 0), "a.a.");
    EXPECT_EQ(tick(), "ac.");
}

TEST_F(SchedulerTest, ALateTaskCatchesUpOneRunPerTickAndKeepsItsPhase) {
    scheduler.schedule(0, repeating('a', 1));
    // One run in spite of the 3.5 seconds; the due time moves from 0 to 1, not to a second after
    // the clock.
    EXPECT_EQ(tick(1, 3.5), "a.");
    // Runs for the times 1, 2 and 3, after which the task is due at 4. The last line then passes
    // 3.75 and 4 without a run and runs it at 4.25.
    EXPECT_EQ(tick(4, 0), "a.a.a..");
    EXPECT_EQ(tick(3), "..a.");
}

TEST_F(SchedulerTest, RemovingDuringAWalkSkipsNoOtherTask) {
    const TaskId first = scheduler.schedule(0, repeating('a'));
    // Removes a task before it in the walk and one after it, while 'c' in between must still run.
    // 'e' is due a second earlier than the clock, so the next sort puts it before 'c'.
    scheduler.schedule(0, [&] {
        scheduler.remove(first);
        scheduler.abort(4);
        scheduler.schedule(-1, repeating('e'));
    });
    scheduler.schedule(0, repeating('c'));
    scheduler.schedule(0, repeating('d'));
    EXPECT_EQ(tick(2), "ac.ec.");
}

TEST_F(SchedulerTest, SuspendResumeAndDelayedAbort) {
    const TaskId id = scheduler.schedule(0, repeating('a'));
    // The task is not suspended, so this does nothing; otherwise the delay of 100 would keep it
    // from running below.
    scheduler.resume(id, 100);
    EXPECT_EQ(tick(), "a.");
    scheduler.suspend(id);
    EXPECT_EQ(tick(2), "..");
    // Called at 0.75, which makes the task due at 1.25; the third tick, at 1.5, is the first one
    // past it.
    scheduler.resume(id, 0.5);
    EXPECT_EQ(tick(3), "..a.");
    // Due at 1.75, so the abort happens in the tick at 2, after 'a' has had its turn there.
    scheduler.abort(id, 0.25);
    EXPECT_EQ(tick(3), "a.a..");

    // The task is gone, so these calls have no effect; the delayed abort in particular must not
    // leave a task behind.
    scheduler.suspend(id);
    scheduler.resume(id);
    scheduler.abort(id, 1);
    EXPECT_EQ(scheduler.taskCount(), 0);
}

TEST_F(SchedulerTest, AWaitingTaskKeepsItsPlaceAndGoesOnInTheTurnItsWaitEnds) {
    int calls = 0;
    // Returning a number waits that much longer, and returning nothing ends the wait. The calls
    // give 0.25, then 0.5, then nothing.
    const auto wait = [&]() -> std::optional<double> {
        notes += 'w';
        return ++calls < 3 ? std::optional(calls * 0.25) : std::nullopt;
    };
    scheduler.schedule(0, repeating('a'));
    scheduler.scheduleWaiting(0, wait, repeating('T'));
    // Has no function to run after its wait, so it is done with the first call and the count falls
    // from 4 to 3.
    scheduler.scheduleWaiting(0, [&]() -> std::optional<double> {
        notes += 'o';
        return std::nullopt;
    });
    scheduler.schedule(0, repeating('c'));
    EXPECT_EQ(scheduler.taskCount(), 4);
    // The due time goes from 0 to 0.25 and then to 0.75. The third tick, at 0.75, is not past it,
    // so the wait ends in the fourth, and 'T' runs in that same turn, between 'a' and 'c'.
    EXPECT_EQ(tick(5), "awoc.awc.ac.awTc.aTc.") << "the wait moved its due time by a quarter and then a half";
    EXPECT_EQ(scheduler.taskCount(), 3);
}

TEST_F(SchedulerTest, TasksThatWaitWithoutAStackHaveACapOfTheirOwn) {
    for (std::size_t task = 0; task < maxRunningTasks; ++task) scheduler.schedule(0, repeating('a'));
    EXPECT_EQ(scheduler.schedule(0, repeating('b')), noTask);
    EXPECT_NE(scheduler.scheduleWaiting(0, [] { return std::optional(0.0); }), noTask);
    // The second refusal adds neither a log line nor a failure, so both checks below find one.
    EXPECT_EQ(scheduler.schedule(0, repeating('b')), noTask);
    EXPECT_THAT(recorded.errors, ElementsAre("Scheduler (Main) : too many tasks; further ones are not started"));
    EXPECT_EQ(context.failures(), 1) << "a task that was asked for did not run";
}

TEST_F(SchedulerTest, AFailedTaskIsLoggedCountedAndRemoved) {
    // The three failures differ in kind: one in the wait function, one in the task itself, and one
    // that is not a std::exception, for which the log still gives the task's number.
    scheduler.scheduleWaiting(0, []() -> std::optional<double> { throw std::runtime_error("waited"); });
    scheduler.schedule(0, [] { throw std::runtime_error("boom"); });
    scheduler.schedule(0, [] { throw 7; });
    scheduler.schedule(0, repeating('a'));
    EXPECT_EQ(tick(2), "a.a.");
    EXPECT_THAT(recorded.errors, ElementsAre(StartsWith("Scheduler (Main) : task error: waited: task 1"),
                                             StartsWith("Scheduler (Main) : task error: boom:"), HasSubstr("task 3")));
    EXPECT_EQ(context.failures(), 3);

    scheduler.dumpTraceback();
    EXPECT_THAT(recorded.lines.back(), StartsWith("task 4, scheduled at scheduler_test.cpp:"));
}

TEST_F(SchedulerTest, WaitTicksUntilTasksAreDone) {
    const TaskId soon = scheduler.schedule(0.3, [] {});
    scheduler.schedule(1, [] {});
    EXPECT_EQ(scheduler.wait(99), std::nullopt);
    // The second argument counts ticks. The task due at 0.3 is done after two of them, with the
    // clock at 0.5.
    EXPECT_EQ(scheduler.wait(soon, 2), true);
    // Without an id it waits for all tasks. Two more ticks reach 1.0, which is not past the second
    // task's time, hence false; the next line needs one more tick, to 1.25.
    EXPECT_EQ(scheduler.wait({}, 2), false);
    EXPECT_EQ(scheduler.wait(), true);
    EXPECT_EQ(scheduler.timer().localtime, 1.25);
}

TEST_F(SchedulerTest, NamesCountWithinOneContext) {
    // The fixture's own scheduler has already taken number 0. One that is named after something
    // uses up a number too, which is why the last one here is 3.
    EXPECT_EQ(Scheduler(context).name(), "scheduler1");
    EXPECT_EQ(Scheduler(context, Scheduler::NamedAfter{"intro"}).name(), "introScheduler");
    EXPECT_EQ(Scheduler(context).name(), "scheduler3");
    TaskContext other(time, log);
    EXPECT_EQ(Scheduler(other).name(), "scheduler0");
}

TEST_F(SchedulerTest, AChildCountsOnlyTheFramesInWhichItIsTickedUntilItIsKilled) {
    // The parent ticks the child every 0.5 seconds, so of four ticks the child gets the first and
    // the third. Its clock adds two frames of 0.25 and shows 0.5, not the full second.
    Scheduler child("Child", scheduler, 0.5);
    child.schedule(0, repeating('c'));
    EXPECT_EQ(tick(4), "c..c..");
    EXPECT_EQ(child.timer().localtime, 0.5);
    child.kill();
    EXPECT_EQ(tick(), ".");
    EXPECT_EQ(scheduler.taskCount(), 0);
}

TEST_F(SchedulerTest, YieldSuspendsTheInnermostTaskAndThrowsOutsideOfAny) {
    Scheduler inner(context);
    inner.schedule(0, [&] {
        // The yield is called on the outer scheduler, but it is this inner task that is suspended,
        // since it is the innermost one running. The outer task below does the reverse.
        for (;; scheduler.yield()) notes += 'i';
    });
    scheduler.schedule(0, [&] {
        for (;; inner.yield()) {
            inner.update();
            notes += context.insideTask() ? 'o' : '?';
        }
    });
    EXPECT_EQ(tick(2), "io.io.");
    EXPECT_FALSE(context.insideTask());
    EXPECT_THROW(context.yield(), std::logic_error);
}

TEST_F(SchedulerTest, AWaitThatYieldsFailsWithoutSuspendingTheTaskThatTicksIt) {
    Scheduler inner(context, "Inner");
    // A wait function has no stack of its own to suspend. A yield in it must therefore fail this
    // task, and not suspend the outer one whose stack it runs on, which goes on to note 'o'.
    inner.scheduleWaiting(0, [&]() -> std::optional<double> {
        context.yield();
        return 0;
    });
    scheduler.schedule(0, [&] {
        inner.update();
        notes += 'o';
    });
    EXPECT_EQ(tick(), "o.");
    EXPECT_EQ(inner.taskCount(), 0);
    EXPECT_THAT(recorded.errors, ElementsAre(HasSubstr("Scheduler (Inner) : task error: attempt to yield")));
}

}  // namespace
}  // namespace storyrt
