#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace storyrt::host {

/// A comma-separated file in the working folder that gets a row of statistics at most once in each interval.
struct StatLogger {
    std::string filename;
    std::vector<std::string> columns;
    double intervalMilliseconds = 0;  ///< 0 is every frame.
};

/// The engine's statistics service.
class Stats {
public:
    virtual ~Stats() = default;

    virtual void create(std::string_view name, std::string_view initialValue, bool resetEachFrame) = 0;
    virtual void set(std::string_view name, std::string_view value) = 0;
    virtual void createLogger(const StatLogger& logger) = 0;
};

}  // namespace storyrt::host
