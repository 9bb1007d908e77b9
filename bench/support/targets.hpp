#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace storyrt::bench {

/// The counter that every benchmark has: its time for one item where it calls `SetItemsProcessed`, for one byte where
/// it calls `SetBytesProcessed`, and else for one iteration. A benchmark that times itself may set it.
inline constexpr const char* nanoseconds = "ns";

/// One number of this run.
struct Figure {
    std::string benchmark;              ///< Its name with its arguments, like "machineTick/1000".
    std::string counter = nanoseconds;  ///< One of its `counters`. The table shows the name as the unit.
};

/// A row of the table that the program ends with.
struct Target {
    std::string what;
    Figure figure;
    Figure baseline;  ///< May be left out.
    /// The most that `figure` may be, or with a baseline their ratio. Without it the row only informs.
    std::optional<double> limit;
};

/// Each benchmark file declares its rows in one constant of this type.
struct Targets {
    Targets(std::initializer_list<Target> rows) { all().insert(all().end(), rows); }

    static std::vector<Target>& all() {
        static std::vector<Target> rows;
        return rows;
    }
};

}  // namespace storyrt::bench
