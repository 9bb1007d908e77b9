#include "support/measure.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <fmt/core.h>
#include <unistd.h>

#include "support/targets.hpp"

namespace storyrt::bench {
namespace {

/// Empty when the script fails.
std::vector<double> luaSamples(std::string_view command) {
    setenv("BASELINES", STORYRT_SOURCE_DIR "/bench/baselines", 1);
    FILE* output = popen(fmt::format("cd \"$BASELINES\" && {}", command).c_str(), "r");
    if (!output) return {};
    std::vector<double> samples;
    for (double sample = 0; std::fscanf(output, " sample %lf", &sample) == 1;) samples.push_back(sample);
    return pclose(output) == 0 ? samples : std::vector<double>{};
}

}  // namespace

double residentMegabytes() {
    double reservedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> reservedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void runLuaBaseline(benchmark::State& state, std::string_view interpreter, std::string_view script,
                    std::string_view arguments) {
    const std::string command = fmt::format("{} {}.lua {}", interpreter, script, arguments);
    std::vector<double> samples;
    for ([[maybe_unused]] auto round : state) samples = luaSamples(command);
    if (samples.empty()) return state.SkipWithError("the script did not run: see that its interpreter is installed");
    state.counters[nanoseconds] = *std::min_element(samples.begin(), samples.end());
}

}  // namespace storyrt::bench
