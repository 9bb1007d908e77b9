/*
 * Runs the benchmarks and prints the table of targets after them; the exit code is 2 for an
 * unknown argument and 1 for a benchmark error, while a missed target leaves it at 0.
 */
#include <benchmark/benchmark.h>

#include "support/report.hpp"
#include "support/targets.hpp"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

    storyrt::bench::Report report;
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    report.printTable(storyrt::bench::Targets::all());
    return report.failed() ? 1 : 0;
}
