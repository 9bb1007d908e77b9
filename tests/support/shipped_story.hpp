/*
 * Starts a whole package in the test's process, with a recorded log and a temporary working
 * folder. The runtime loads first, because the engine is then initialised with the runtime's
 * application; a failure of either throws. After that, `follow` adds scripted input and `state`
 * tells where the "Main" machine stands.
 */
#pragma once

#include <stdexcept>

#include "devhost/engine.hpp"
#include "storyrt/app/runtime.hpp"
#include "storyrt/foundation/files.hpp"
#include "storyrt/story/story.hpp"
#include "support/recorded_log.hpp"
#include "support/temp_folder.hpp"

namespace storyrt::test {

// The macro must expand to a string literal, since it is joined to the path as an adjacent
// literal.
inline const std::string launcher = STORYRT_SOURCE_DIR "/packages/hearthway";
inline const std::string tour = STORYRT_SOURCE_DIR "/examples/tour";

/// A package of this repository, initialised on the stand-in engine.
struct ShippedStory {
    explicit ShippedStory(const std::string& package, const devhost::Features& features = {})
        : engine({.log = log, .packageFolder = package, .workingFolder = folder.path(), .features = features}) {
        if (!runtime.load() || !engine.initialize(runtime.application()))
            throw std::runtime_error("cannot start " + package);
    }

    /// Takes the input script of that name from the package.
    void follow(const std::string& script) {
        const auto added = engine.script().add(*readFile(engine.options().packageFolder + "/" + script));
        if (!added) throw std::runtime_error(added.failure().message);
    }

    std::string_view state() { return story.machines().findFSM("Main")->debugInfo(); }

    // Members are built in this order: the engine's options use the folder and the log, and the
    // runtime needs the engine. Moving one up would hand over an object that does not exist yet.
    TempFolder folder;
    RecordedLog log;
    devhost::Engine engine;
    Runtime runtime{engine};
    Story& story = runtime.story();
};

}  // namespace storyrt::test
