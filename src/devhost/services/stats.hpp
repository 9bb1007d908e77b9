#pragma once

#include <limits>
#include <map>

#include "devhost/names.hpp"
#include "devhost/services/outputs.hpp"
#include "devhost/services/time.hpp"
#include "storyrt/foundation/files.hpp"
#include "storyrt/host/stats.hpp"

namespace devhost {

/// Each logger's file has a line of column names, then its rows. A column that nothing sets is empty.
class Stats final : public host::Stats {
public:
    Stats(const Time& time, Outputs& outputs) : time_(time), outputs_(outputs) {}

    void create(std::string_view name, std::string_view initialValue, bool resetEachFrame) override;
    void set(std::string_view name, std::string_view value) override;
    void createLogger(const host::StatLogger& logger) override;

    /// Sets the "frames::" statistics and writes the rows that are due.
    void endFrame();

    std::string value(std::string_view name) const;

private:
    struct Stat {
        std::string value;
        std::optional<std::string> resetValue;
    };

    struct Logger {
        host::StatLogger settings;
        std::optional<storyrt::File> file;                          ///< Empty once a write has failed.
        double lastRow = -std::numeric_limits<double>::infinity();  ///< A stamp of `Time::raw`.
    };

    void measureFrame();
    void writeLine(Logger& logger, const std::vector<std::string>& cells);

    const Time& time_;
    Outputs& outputs_;
    std::map<std::string, Stat, std::less<>> stats_;
    std::vector<Logger> loggers_;
    double frames_ = 0;
    double shortestFrame_ = std::numeric_limits<double>::infinity();
    double longestFrame_ = 0;
};

}  // namespace devhost
