/*
 * Sets up two CSV logs, one of frame times and one of drawing load, and does nothing where the
 * host offers no statistics.
 */
#include "storyrt/app/stat_loggers.hpp"

#include <fmt/core.h>

#include "storyrt/host/stats.hpp"
#include "storyrt/host/time.hpp"

namespace storyrt {
namespace {

std::string timestamp(const std::tm& now) {
    // tm_year counts from 1900 and tm_mon from 0, so 99 and 0 are written as 199901.
    return fmt::format("{:04}{:02}{:02}_{:02}{:02}{:02}", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour,
                       now.tm_min, now.tm_sec);
}

}  // namespace

void registerStatLoggers(host::Host& host) {
    auto* stats = host.stats();
    if (!stats) return;

    // One stamp serves both names, so the files of a run can be matched.
    const auto stamp = timestamp(host.time().calendar());
    // Created before the loggers, which both name it as a column.
    stats->create("lastTransition", "?", false);
    stats->createLogger(
        {.filename = "fps_" + stamp + ".csv",
         .columns = {"frames::tsecs", "frames::rawfps", "frames::avgfps", "frames::minfps", "frames::maxfps",
                     "frames::rawms", "frames::avgms", "frames::minms", "frames::maxms", "lastTransition"},
         .intervalMilliseconds = 0});
    stats->createLogger(
        {.filename = "graphics_" + stamp + ".csv",
         .columns = {"frames::tsecs", "graphics::numDrawCalls", "graphics::numTriangles", "lastTransition"},
         .intervalMilliseconds = 16});
}

}  // namespace storyrt
