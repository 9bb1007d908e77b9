#pragma once

#include <optional>
#include <string>

namespace storyrt::bench {

/// Runs a shell command in which `$0` is the real player, and `$1` the source folder. Gives the processor seconds that
/// it took, children included; empty when it failed.
std::optional<double> runWithPlayer(const std::string& command);

/// The most memory, in bytes, that the player held at once in a run of `play`: a command as above that starts with the
/// player, like `"$0" play ...`. Empty when it failed. The peak is taken by GNU time, since one that the benchmark
/// spawns itself inherits the benchmark's own.
std::optional<double> peakBytesOfPlayer(const std::string& play);
/// The same for a command that runs a baseline's interpreter in the folder of the baselines, like `lua5.4 varied.lua`.
std::optional<double> peakBytesOfBaseline(const std::string& run);

/// The processor seconds that `timedFrames` frames add to a headless play of `package` (a folder of this repository)
/// past its first `startFrames`: each length is played `samples` times and the quickest taken, so that neither the
/// start nor the end of a run counts. `options` are more options of `play`. Infinite when a run failed.
double secondsOfFrames(const std::string& package, const std::string& options, int startFrames, int timedFrames,
                       int samples = 3);

}  // namespace storyrt::bench
