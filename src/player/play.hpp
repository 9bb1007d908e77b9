#pragma once

#include <optional>
#include <string>

#include "devhost/engine.hpp"
#include "player/exit_status.hpp"

namespace player {

struct PlayOptions {
    devhost::EngineOptions engine;
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<std::string> input;
    std::optional<std::string> trace;
    std::optional<std::string> screenshot;
};

/// Plays a package until the story ends or the frames are done. What goes wrong is logged.
ExitStatus play(const PlayOptions& options);

}  // namespace player
