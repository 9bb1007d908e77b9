/*
 * Runs the launcher story twice, the second time with a task that throws, and expects exit status
 * 1 although the story still reaches its progress state.
 */
#include "player/session.hpp"

#include <stdexcept>

#include <gmock/gmock.h>

#include "support/shipped_story.hpp"

namespace storyrt::test {
namespace {

TEST(Session, AFailedTaskIsAFailureThoughTheStoryGoesOn) {
    for (const bool fails : {false, true}) {
        TempFolder folder;
        RecordedLog log;
        player::Session session({.log = log, .packageFolder = launcher, .workingFolder = folder.path()});
        ASSERT_TRUE(session.load() && session.start());

        auto& story = session.runtime().story();
        // Due at once, so the throw falls within the twenty frames and before finish gives its
        // status.
        if (fails) story.scheduler().schedule(0, [] { throw std::runtime_error("boom"); });
        session.engine().runFrames(20);
        EXPECT_EQ(story.machines().findFSM("Main")->currentStateName(), "progress");
        EXPECT_EQ(static_cast<int>(session.finish({})), fails ? 1 : 0);
    }
}

}  // namespace
}  // namespace storyrt::test
