#include "support/player_process.hpp"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace storyrt::bench {
namespace {

double seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

}  // namespace

std::optional<double> runWithPlayer(const std::string& command) {
    const char* arguments[] = {"sh", "-c", command.c_str(), STORYRT_PLAYER_PATH, STORYRT_SOURCE_DIR, nullptr};
    pid_t child = 0;
    int status = 1;
    rusage usage{};
    if (posix_spawnp(&child, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) return {};
    if (wait4(child, &status, 0, &usage) != child || status != 0) return {};
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace storyrt::bench
