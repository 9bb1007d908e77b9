/*
 * Sorts log lines by severity while also keeping them all together, so tests can check warnings
 * and errors apart and count lines by a part of their text.
 */
#include "support/recorded_log.hpp"

#include <algorithm>

namespace storyrt::test {

void RecordedLog::write(Severity severity, std::string_view text) {
    lines.emplace_back(text);
    if (severity == Severity::Warning) warnings.emplace_back(text);
    // Relies on the order of the enum's values.
    if (severity >= Severity::Error) errors.emplace_back(text);
}

int RecordedLog::count(std::string_view part) const {
    // A line that holds the part twice counts once.
    const auto holdsPart = [part](const std::string& line) { return line.find(part) != std::string::npos; };
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), holdsPart));
}

}  // namespace storyrt::test
