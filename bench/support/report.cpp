/*
 * Collects a figure for each counter of each benchmark while the console output goes on as usual,
 * then sets the figures against the targets in a table. `ReportRuns` stores through `keep`, under
 * the benchmark's name and the counter's, and `printTable` reads back through `find`, `text` and
 * `outcome`. A target therefore gets a result only if its names match the stored ones to the
 * letter.
 */
#include "support/report.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace storyrt::bench {
namespace {

using Run = benchmark::BenchmarkReporter::Run;

// A rate is turned round into a time: 2,000,000 items a second are 500 ns each. Without a rate the
// time is converted from the run's own unit, so 2 ms become 2,000,000 ns.
double nanosecondsOf(const Run& run) {
    for (const char* rate : {"items_per_second", "bytes_per_second"}) {
        if (const auto found = run.counters.find(rate); found != run.counters.end()) return 1e9 / found->second;
    }
    return run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

std::string rounded(double number) {
    // Three digits alone would show 12,345 as 1.23e+04, so larger numbers are printed whole.
    return number < 1000 ? fmt::format("{:.3g}", number) : fmt::format("{:.0f}", number);
}

std::string_view verdict(std::optional<double> outcome, std::optional<double> limit) {
    if (!outcome) return "not run";
    if (!limit) return "";
    // Reaching the limit exactly still meets it, without which a limit of 0 could not be met.
    return *outcome <= *limit ? "met" : "MISSED";
}

}  // namespace

void Report::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        failed_ |= run.error_occurred;
        // Means, medians and other aggregates of repetitions are left out, since `keep` picks from
        // the single runs.
        if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
        const auto& name = run.run_name;
        // Takes just the function and its arguments, as in "emitterFrame/256". Settings such as a
        // fixed iteration count stay out of the name, so targets need not repeat them.
        const std::string benchmark = name.function_name + (name.args.empty() ? "" : "/" + name.args);
        for (const auto& [counter, value] : run.counters) keep({benchmark, counter}, value);
        // A time that the benchmark set itself was kept in the line above and must not compete
        // with the measured one.
        if (!run.counters.contains(nanoseconds)) keep({benchmark}, nanosecondsOf(run));
    }
}

void Report::printTable(const std::vector<Target>& targets) const {
    std::size_t width = 0;
    for (const Target& target : targets) width = std::max(width, target.what.size());
    const auto printRow = [width](const auto&... cells) {
        // The width is argument 0 and the first cell argument 1, so the first column fits the
        // longest description.
        fmt::print("{1:<{0}}  {2:>16}  {3:>12}  {4:>7}  {5:>7}  {6}\n", width, cells...);
    };

    fmt::print("\n");
    printRow("target", "storyrt", "baseline", "ratio", "limit", "result");
    for (const Target& target : targets) {
        const auto result = outcome(target);
        printRow(target.what, text(target.figure), text(target.baseline),
                 find(target.baseline) && result ? rounded(*result) : "", target.limit ? rounded(*target.limit) : "",
                 verdict(result, target.limit));
    }
}

void Report::keep(const Figure& figure, double value) {
    // The first value is inserted and later ones are weighed against it: of 5 and then 7, a time
    // stays 5 and any other counter becomes 7.
    double& kept = figures_.try_emplace({figure.benchmark, figure.counter}, value).first->second;
    kept = figure.counter == nanoseconds ? std::min(kept, value) : std::max(kept, value);
}

std::optional<double> Report::find(const Figure& figure) const {
    const auto found = figures_.find({figure.benchmark, figure.counter});
    return found == figures_.end() ? std::nullopt : std::optional(found->second);
}

std::string Report::text(const Figure& figure) const {
    const auto value = find(figure);
    return value ? rounded(*value) + " " + figure.counter : "";
}

std::optional<double> Report::outcome(const Target& target) const {
    const auto figure = find(target.figure);
    // Without a baseline the figure is divided by 1 and so compared with the limit as it is. A
    // baseline that is named but was not measured leaves the result empty.
    const auto baseline = target.baseline.benchmark.empty() ? 1.0 : find(target.baseline);
    return figure && baseline ? std::optional(*figure / *baseline) : std::nullopt;
}

}  // namespace storyrt::bench
