/*
 * Plays the shipped stories in process, over many rounds or beside one another, and checks that
 * nothing piles up and that runtimes keep apart. The long runs each hand one round to a shared
 * driver, which brings the story back to "admire" and compares a census of engine objects and
 * scheduled tasks. The embedding tests step several engines by hand and compare their logs and
 * final states.
 */
#include <gmock/gmock.h>

#include "support/shipped_story.hpp"

namespace storyrt::test {
namespace {

using testing::IsEmpty;

/// Everything that could pile up.
auto census(ShippedStory& run) {
    return std::array{run.engine.liveObjects(), run.story.factory().objectCount(), run.story.scheduler().taskCount(),
                      run.story.cleanupScheduler().taskCount()};
}

void playUntil(ShippedStory& run, std::string_view state) {
    // Gives up after 100 frames, so a story that never arrives fails at the assertion instead of
    // hanging. That assertion leaves only this function; the caller goes on.
    for (int frame = 0; frame < 100 && run.state() != state; ++frame) run.engine.runFrame(0.5);
    ASSERT_EQ(run.state(), state);
}

/// Goes round a thousand times, each ending while the chime plays, and expects the same census after each.
void expectSteady(const std::function<void(ShippedStory&)>& round) {
    ShippedStory run(tour);
    playUntil(run, "admire");
    run.engine.runFrames(2);
    // The save is made in "admire", so a round that only loads it can reach that state again.
    ASSERT_TRUE(run.story.saves().quickSave());

    std::optional<decltype(census(run))> first;
    for (int count = 0; count < 1000; ++count) {
        round(run);
        playUntil(run, "admire");
        run.engine.runFrames(5);
        // The yardstick is taken after the first round, not before it, so what a first round
        // creates once and keeps is allowed; only a later change fails.
        if (!first) first = census(run);
        ASSERT_EQ(census(run), *first) << "in round " << count;
    }
    run.engine.terminate();
    EXPECT_EQ(run.engine.liveObjects(), 0u);
    EXPECT_THAT(run.log.errors, IsEmpty());
}

TEST(LongRuns, RestartsLeaveNothingBehind) {
    expectSteady([](ShippedStory& run) {
        run.story.restart();
        playUntil(run, "explore");
        run.story.broadcast("lantern_seen");
    });
}

TEST(LongRuns, QuickLoadsLeaveNothingBehind) {
    expectSteady([](ShippedStory& run) { ASSERT_TRUE(run.story.saves().quickLoad()); });
}

TEST(LongRuns, LoopingLeavesNothingBehind) {
    expectSteady([](ShippedStory& run) {
        // The round starts in "admire" and waits for the story to come back to "explore" by
        // itself, without a restart or a load.
        playUntil(run, "explore");
        run.story.broadcast("lantern_seen");
    });
}

TEST(Embedding, TwoRuntimesRunSideBySide) {
    ShippedStory alone(tour);
    ShippedStory first(tour);
    ShippedStory second(launcher);
    for (auto* run : {&alone, &first}) run->follow("walk.jsonl");
    second.follow("demo.jsonl");

    alone.engine.runFrames(300);
    // One frame of each in turn, so state shared between the runtimes would show as a difference
    // from the tour that ran alone.
    for (int frame = 0; frame < 300; ++frame) {
        first.engine.runFrames();
        second.engine.runFrames();
    }
    EXPECT_EQ(first.log.lines, alone.log.lines);
    EXPECT_EQ(second.state(), "launch");
}

TEST(Embedding, TheShippedStoriesNeedNoOptionalService) {
    const std::array<std::string, 3> cases[] = {{launcher, "demo.jsonl", "launch"}, {tour, "walk.jsonl", "farewell"}};
    for (const auto& [package, script, end] : cases) {
        ShippedStory run(package, devhost::Features::none());
        run.follow(script);
        while (!run.engine.finished() && run.engine.frame() < 1000) run.engine.runFrames();
        EXPECT_EQ(run.state(), end);
        EXPECT_THAT(run.log.errors, IsEmpty());
    }
}

}  // namespace
}  // namespace storyrt::test
