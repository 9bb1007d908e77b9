#pragma once

#include "devhost/engine.hpp"
#include "player/exit_status.hpp"

namespace player {

/// Writes the streaming manifest of a package.
ExitStatus writeManifest(const devhost::EngineOptions& options);

/// Prints the authoring metadata of every command and condition as JSON.
ExitStatus printVocabulary(storyrt::LogSink& log);

}  // namespace player
