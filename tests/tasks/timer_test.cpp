/*
 * Steps a Timer by known lengths, or along a clock set by hand, and checks its three times. Both
 * wrap and clamp cut the local time and leave the total as it was.
 */
#include "storyrt/tasks/timer.hpp"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "support/manual_time.hpp"

namespace storyrt {
namespace {

TEST(Timer, WrapTakesOffWholeDurationsPromptly) {
    constexpr double most = std::numeric_limits<int>::max();
    struct Case {
        double time, duration, rest, count;
    };
    const test::ManualTime time;
    // 2.5 by 1 takes off two wholes and leaves 0.5. A zero, negative or NaN duration takes nothing
    // off, and a count too large for int stops at its maximum with no rest.
    for (const Case& c : {Case{2.5, 1, 0.5, 2}, Case{1, 1, 0, 1}, Case{2.5, 0, 2.5, 0}, Case{2.5, -1, 2.5, 0},
                          Case{2.5, NAN, 2.5, 0}, Case{1000.25, 0.5, 0.25, 2000}, Case{1, 0x1p-900, 0, most},
                          Case{1e300, 1, 0, most}, Case{INFINITY, 1, 0, most}}) {
        Timer timer(time);
        timer.step(c.time);
        // lasttime is where the time stood before the latest step, so this empty step lifts it to
        // c.time and the 0 expected below comes from wrap.
        timer.step(0);
        EXPECT_EQ(timer.wrap(c.duration), c.count) << c.time << " by " << c.duration;
        EXPECT_EQ(timer.localtime, c.rest);
        EXPECT_EQ(timer.lasttime, 0);
        EXPECT_EQ(timer.totaltime, c.time);
    }
}

TEST(Timer, ClampCutsOnlyTheLocalTimeAndASaveKeepsAllThree) {
    const test::ManualTime time;
    Timer timer(time);
    timer.step(2);
    // Reaching the limit exactly is not a cut.
    EXPECT_FALSE(timer.clamp(2));
    timer.step();
    EXPECT_TRUE(timer.clamp(2.125));

    const Timer copy = Timer(time).restore(timer.save());
    EXPECT_EQ(copy.lasttime, 2);
    EXPECT_EQ(copy.localtime, 2.125);
    EXPECT_EQ(copy.totaltime, 2.25);
}

TEST(Timer, AnAsynchronousOneMeasuresBetweenItsOwnSteps) {
    test::ManualTime time;
    time.pause();
    Timer timer(time, Timer::Mode::Asynchronous);
    const auto stepAt = [&](double clock) {
        time.processSeconds = clock;
        return timer.step();
    };
    // The first step has nothing to measure from and gives 0, the next gives 13 - 10 = 3, although
    // the project's time is paused. A reset makes the following step a first one again.
    EXPECT_EQ(stepAt(10), 0);
    EXPECT_EQ(stepAt(13), 3);
    timer.wrap(2);
    EXPECT_EQ(stepAt(20), 1);
    timer.reset();
    EXPECT_EQ(stepAt(30), 0);
}

}  // namespace
}  // namespace storyrt
