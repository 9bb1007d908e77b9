#pragma once

#include <optional>
#include <string>

namespace storyrt::bench {

/// Runs a shell command in which `$0` is the real player, and `$1` the source folder. Gives the processor seconds that
/// it took, children included; empty when it failed.
std::optional<double> runWithPlayer(const std::string& command);

}  // namespace storyrt::bench
