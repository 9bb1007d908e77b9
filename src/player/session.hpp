#pragma once

#include <optional>

#include "devhost/engine.hpp"
#include "player/exit_status.hpp"
#include "storyrt/app/runtime.hpp"

namespace player {

/// A runtime on the stand-in engine, for one command of the player.
class Session {
public:
    explicit Session(const devhost::EngineOptions& options) : engine_(options) {}

    /// Makes the working folder and the runtime, and loads the package.
    storyrt::Result<> load();
    /// Initialises the story.
    storyrt::Result<> start();
    /// Logs the outcome when it is a failure, and terminates the story. What failed on the way counts too.
    ExitStatus finish(const storyrt::Result<>& outcome);

    devhost::Engine& engine() { return engine_; }
    /// Once the package is loaded.
    storyrt::Runtime& runtime() { return runtime_.value(); }

private:
    devhost::Engine engine_;
    std::optional<storyrt::Runtime> runtime_;
};

}  // namespace player
