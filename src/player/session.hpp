#pragma once

#include "devhost/engine.hpp"
#include "player/exit_status.hpp"
#include "storyrt/app/runtime.hpp"

namespace player {

/// A runtime on the stand-in engine, for one command of the player.
class Session {
public:
    explicit Session(const devhost::EngineOptions& options) : engine_(options) {}

    /// Loads the package, and makes the working folder.
    storyrt::Result<> load();
    /// Initialises the story.
    storyrt::Result<> start();
    /// Logs the outcome when it is a failure, and terminates the story. What failed on the way counts too.
    ExitStatus finish(const storyrt::Result<>& outcome);

    devhost::Engine& engine() { return engine_; }
    storyrt::Runtime& runtime() { return runtime_; }

private:
    devhost::Engine engine_;
    storyrt::Runtime runtime_{engine_};
};

}  // namespace player
