/*
 * Runs the real player, or a baseline's interpreter, in a child shell and measures it from
 * outside. `runWithPlayer` starts the shell, waits for it and adds up its processor time, and the
 * functions for peak memory and for added frames build their commands on top of it.
 */
#include "support/player_process.hpp"

#include <algorithm>
#include <limits>
#include <string_view>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "storyrt/foundation/files.hpp"

namespace storyrt::bench {
namespace {

double seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

/// Of `command`, run by GNU time after the shell has done `before`.
std::optional<double> peakBytes(std::string_view before, const std::string& command) {
    // The path is fixed, so two of these measurements must not run at the same time.
    const std::string report = STORYRT_SCRATCH_DIR "/peak-memory";
    // After `exec` the shell looks for a program called `time` and does not take the word as its
    // own keyword. `%M` gives kilobytes, so a report of 2048 becomes 2,097,152 bytes.
    if (!runWithPlayer(fmt::format("{}exec time -f %M -o '{}' {}", before, report, command))) return {};
    const auto kilobytes = readFile(report);
    return kilobytes ? std::optional(std::stod(*kilobytes) * 1024) : std::nullopt;
}

}  // namespace

std::optional<double> runWithPlayer(const std::string& command) {
    // `sh -c` takes the words after the command as `$0`, `$1` and so on, which is how the two
    // paths get in without being pasted into the text.
    const char* arguments[] = {"sh", "-c", command.c_str(), STORYRT_PLAYER_PATH, STORYRT_SOURCE_DIR, nullptr};
    pid_t child = 0;
    int status = 1;
    rusage usage{};
    if (posix_spawnp(&child, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) return {};
    // A status other than 0 covers both a failing exit code and an end by a signal. The usage
    // includes the descendants that the child has waited for.
    if (wait4(child, &status, 0, &usage) != child || status != 0) return {};
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::optional<double> peakBytesOfPlayer(const std::string& play) {
    return peakBytes("", play);
}

std::optional<double> peakBytesOfBaseline(const std::string& run) {
    return peakBytes(R"(cd "$1/bench/baselines" && )", run);
}

double secondsOfFrames(const std::string& package, const std::string& options, int startFrames, int timedFrames,
                       int samples) {
    const auto quickest = [&](int frames) {
        const std::string play =
            fmt::format(R"(exec "$0" play "$1/{}" --headless --frames {} {} 2>/dev/null)", package, frames, options);
        double best = std::numeric_limits<double>::infinity();
        // A failed sample leaves `best` as it was, so the result is infinite only when none of the
        // samples succeeded.
        for (int sample = 0; sample < samples; ++sample) best = std::min(best, runWithPlayer(play).value_or(best));
        return best;
    };
    // If 6,120 frames take 1.5 s and the first 120 take 0.3 s, the 6,000 between them cost 1.2 s.
    // The start and the end are in both runs and cancel out.
    return quickest(startFrames + timedFrames) - quickest(startFrames);
}

}  // namespace storyrt::bench
