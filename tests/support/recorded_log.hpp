#pragma once

#include <string>
#include <vector>

#include "storyrt/foundation/log.hpp"

namespace storyrt::test {

/// A log sink that keeps its lines, by severity.
struct RecordedLog : LogSink {
    void write(Severity severity, std::string_view text) override;

    /// How many lines of any severity hold `part`.
    int count(std::string_view part) const;

    std::vector<std::string> lines;  ///< All of them, in order.
    std::vector<std::string> warnings;
    std::vector<std::string> errors;  ///< Fatal ones too.
};

}  // namespace storyrt::test
