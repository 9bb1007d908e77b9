/*
 * Attaches named states, each a set of optional callbacks, to a shell and checks how the engine's
 * frames, resizes and events reach the active one. The answer of onUpdate names the next state,
 * onStartup may refuse, and the recorded log, the renderer state and the temporary folder show
 * what came of it.
 */
#include "storyrt/legacy/shell.hpp"

#include <gmock/gmock.h>

#include "devhost/engine.hpp"
#include "support/recorded_log.hpp"
#include "support/temp_folder.hpp"

namespace storyrt::legacy {
namespace {

using testing::ElementsAre;

struct LegacyShell : testing::Test {
    test::RecordedLog recorded;
    test::TempFolder folder;
    devhost::Engine engine{{.log = recorded, .workingFolder = folder.path()}};
    Shell shell{engine};
};

TEST_F(LegacyShell, EachStateNamesTheNextAndGetsTheCallbacks) {
    std::optional<std::string> next;
    std::string notes;
    shell.attach("menu", {.onShutdown = [&] { notes += "shutdown "; }, .onUpdate = [&] { return next; }});
    shell.attach("play", {.onReshape = [&](int width, int) { notes += std::to_string(width); },
                          .onRender = [&] { notes += "render "; },
                          .onEvent = [](const Event& event) { return event.type + toText(event.data); }});
    ASSERT_TRUE(engine.initialize(shell));
    // The three answers are no state, the active state itself and another one. The log below has
    // "Starting: menu" once, so naming the active state does not restart it. The nil result comes
    // from "menu", which has no onEvent.
    for (const auto& answer : {std::optional<std::string>(), {"menu"}, {"play"}}) {
        EXPECT_TRUE(shell.dispatch("key", 5).isNil());
        next = answer;
        engine.runFrames();
    }
    engine.resize(640, 480);
    EXPECT_EQ(shell.dispatch("key", 5), "key5");
    EXPECT_EQ(notes, "shutdown render 640");

    engine.terminate();
    // Ending the engine leaves the profiler running; it is the shell's own shutdown that stops it.
    EXPECT_TRUE(engine.profiler()->running());
    shell.onShutdown();
    EXPECT_FALSE(engine.profiler()->running());
    EXPECT_THAT(folder.names(), ElementsAre("lprofi.txt"));
    EXPECT_THAT(recorded.lines, ElementsAre("Starting: menu", "Stopping: menu", "Starting: play", "Stopping: play"));
}

TEST_F(LegacyShell, AnUnknownNextStateFallsBackToTheDefaultAndErrorsStayInside) {
    engine.features().disable(devhost::Feature::Profiler);
    shell.attach("first", {});
    shell.attach("lost", {.onUpdate = [] { return "nowhere"; }});
    shell.attach("home", {.onRender = [] { throw std::runtime_error("boom"); }});
    shell.stateMachine().setDefault("home");
    ASSERT_TRUE(engine.initialize(shell));
    shell.start("lost");
    // The exception from onRender ends up in the log, and runFrames returns as usual.
    engine.runFrames(2);
    EXPECT_EQ(shell.stateMachine().activeState(), "home");
    EXPECT_THAT(recorded.errors, ElementsAre("Could not find state: nowhere", "Shell: boom"));
}

TEST_F(LegacyShell, AFailedStartTurnsTheScreenRed) {
    shell.attach("willing", {});
    shell.attach("refusing", {.onStartup = [] { return false; }});
    shell.start("willing");
    EXPECT_FALSE(engine.renderer().state.clearColor);

    for (const std::string name : {"refusing", "unknown"}) {
        // Cleared each time, so that the red of the first name cannot satisfy the check of the
        // second.
        engine.renderer().state.clearColor.reset();
        shell.start(name);
        EXPECT_EQ(engine.renderer().state.clearColor, (Color{1, 0, 0, 1}));
        EXPECT_EQ(recorded.count("Shell: failed to start: '" + name + "'"), 1);
    }
}

}  // namespace
}  // namespace storyrt::legacy
