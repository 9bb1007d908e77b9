#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/targets.hpp"

namespace storyrt::bench {

/// Prints the runs as usual and keeps their figures. Of repetitions it keeps the best time, since noise only adds to a
/// time, and the worst of any other counter.
class Report : public benchmark::ConsoleReporter {
public:
    Report() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;

    void printTable(const std::vector<Target>& targets) const;
    /// Whether a benchmark ended with an error.
    bool failed() const { return failed_; }

private:
    void keep(const Figure& figure, double value);
    std::optional<double> find(const Figure& figure) const;
    std::string text(const Figure& figure) const;
    /// The figure, or with a baseline their ratio. Empty when one of them was not measured.
    std::optional<double> outcome(const Target& target) const;

    std::map<std::pair<std::string, std::string>, double> figures_;
    bool failed_ = false;
};

}  // namespace storyrt::bench
