#pragma once

#include "player/exit_status.hpp"
#include "storyrt/foundation/log.hpp"

namespace player {

/// Reads the arguments and runs the command that they name.
ExitStatus runCommandLine(int argc, const char* const* argv, storyrt::LogSink& log);

}  // namespace player
