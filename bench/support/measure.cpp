/*
 * Reads the memory that this process holds and runs the Lua baselines. A baseline is started
 * through a shell, and its output is read as pairs of a name and a number, which then become the
 * benchmark's time and counters.
 */
#include "support/measure.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <unistd.h>

#include "support/targets.hpp"

namespace storyrt::bench {
namespace {

/// What a baseline printed: its samples, and its other figures by name.
struct Printed {
    std::vector<double> samples;
    std::map<std::string, double> figures;
};

/// Empty when the script fails.
Printed runScript(std::string_view command) {
    // The shell expands the variable inside quotes, so the path may hold spaces.
    setenv("BASELINES", STORYRT_SOURCE_DIR "/bench/baselines", 1);
    FILE* output = popen(fmt::format("cd \"$BASELINES\" && {}", command).c_str(), "r");
    if (!output) return {};
    Printed printed;
    std::array<char, 64> name{};
    // Reads at most 63 characters, which leaves room for the closing null. The loop ends with the
    // output or at the first text that is not a name and a number.
    for (double value = 0; std::fscanf(output, " %63s %lf", name.data(), &value) == 2;) {
        if (std::string_view(name.data()) == "sample") {
            printed.samples.push_back(value);
        } else {
            // A name that is printed twice keeps its last value.
            printed.figures[name.data()] = value;
        }
    }
    // A script that fails part of the way loses the samples it had printed, so the caller sees it
    // as not run.
    return pclose(output) == 0 ? printed : Printed{};
}

}  // namespace

double residentMegabytes() {
    double reservedPages = 0;
    double residentPages = 0;
    // The first two numbers are the total and the resident size in pages. With pages of 4,096
    // bytes, 250 resident ones give 1.024 MB.
    std::ifstream("/proc/self/statm") >> reservedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void runLuaBaseline(benchmark::State& state, std::string_view interpreter, std::string_view script,
                    std::string_view arguments) {
    const std::string command = fmt::format("{} {}.lua {}", interpreter, script, arguments);
    Printed printed;
    for ([[maybe_unused]] auto round : state) printed = runScript(command);
    if (printed.samples.empty()) {
        return state.SkipWithError("the script did not run: see that its interpreter is installed");
    }
    state.counters[nanoseconds] = *std::min_element(printed.samples.begin(), printed.samples.end());
    for (const auto& [name, value] : printed.figures) state.counters[name] = value;
}

}  // namespace storyrt::bench
