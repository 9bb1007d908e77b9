/*
 * Keeps named text values and writes selected ones to CSV files at intervals. At the end of a
 * frame the timing figures are set first, then the rows that are due are written, and only then do
 * resetting values return to their start. That order lets a row show the frame that has just
 * ended. Failures go to the shared outputs object, since the callers get no result.
 */
#include "devhost/services/stats.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace devhost {
namespace {

std::string csvCell(const std::string& cell) {
    if (cell.find_first_of(",\"\r\n") == std::string::npos) return cell;
    std::string text = "\"";
    // Quotes are doubled inside a quoted cell, so a"b becomes "a""b".
    for (const char character : cell) text.append(character == '"' ? 2 : 1, character);
    return text + '"';
}

}  // namespace

void Stats::create(std::string_view name, std::string_view initialValue, bool resetEachFrame) {
    // Replaces the whole entry, so creating a name again also drops its earlier reset value.
    Stat& stat = stats_[std::string(name)] = {std::string(initialValue)};
    if (resetEachFrame) stat.resetValue = stat.value;
}

void Stats::set(std::string_view name, std::string_view value) {
    // Creates a missing name, and leaves the reset value of an existing one as it was.
    stats_[std::string(name)].value = value;
}

std::string Stats::value(std::string_view name) const {
    const auto found = stats_.find(name);
    return found == stats_.end() ? std::string() : found->second.value;
}

void Stats::createLogger(const host::StatLogger& logger) {
    const auto path = outputs_.path(logger.filename);
    if (!path) return outputs_.report(path.failure());
    Result<storyrt::File> file = storyrt::File::open(*path, storyrt::File::Access::Write);
    if (!file) return outputs_.report({"Cannot write " + file.failure().message});
    // Claimed only once it is open, so a logger that failed reserves no file.
    outputs_.claim(*path);
    loggers_.push_back({logger, std::move(*file)});
    writeLine(loggers_.back(), logger.columns);
}

void Stats::endFrame() {
    measureFrame();
    for (Logger& logger : loggers_) {
        if (!logger.file || time_.raw() - logger.lastRow < logger.settings.intervalMilliseconds) continue;
        // The next interval runs from this row, not from a fixed grid: with an interval of 100 and
        // frames at 0, 60, 120, 180 and 240, rows are written at 0, 120 and 240.
        logger.lastRow = time_.raw();
        std::vector<std::string> row = logger.settings.columns;
        for (std::string& cell : row) cell = value(cell);
        writeLine(logger, row);
    }
    for (auto& [name, stat] : stats_) {
        if (stat.resetValue) stat.value = *stat.resetValue;
    }
}

void Stats::measureFrame() {
    const double frame = time_.frameSeconds();
    // The mean over the whole run: 2 s after 50 frames is 0.04, which gives an avgfps of 25.000
    // and an avgms of 40.000.
    const double average = time_.clock() / ++frames_;
    shortestFrame_ = std::min(shortestFrame_, frame);
    longestFrame_ = std::max(longestFrame_, frame);
    const std::pair<const char*, double> figures[] = {{"tsecs", time_.clock()},       {"rawfps", 1 / frame},
                                                      {"avgfps", 1 / average},        {"minfps", 1 / longestFrame_},
                                                      {"maxfps", 1 / shortestFrame_}, {"rawms", frame * 1000},
                                                      {"avgms", average * 1000},      {"minms", shortestFrame_ * 1000},
                                                      {"maxms", longestFrame_ * 1000}};
    for (const auto& [name, figure] : figures) set(fmt::format("frames::{}", name), fmt::format("{:.3f}", figure));
}

void Stats::writeLine(Logger& logger, const std::vector<std::string>& cells) {
    std::string line;
    const char* separator = "";
    for (const std::string& cell : cells) line.append(std::exchange(separator, ",")).append(csvCell(cell));
    line += '\n';
    if (Result<> written = logger.file->write(line); !written) {
        outputs_.report({"Cannot write " + written.failure().message});
        // Later frames skip this logger, so a broken file is reported once and not in every frame.
        logger.file.reset();
    }
}

}  // namespace devhost
