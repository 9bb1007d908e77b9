#pragma once

#include <cstddef>
#include <cstdint>

namespace devhost {

/// What one run in a `Sandbox` may use up.
struct Limits {
    /// Instructions and calls, and the like work inside library functions.
    std::int64_t steps = 100'000'000;
    /// Room for the tables and their copies in the definition tree, as many as the state machines' budget of entries
    /// admits: 10,000 machines of some fifty entries each take about 190 MB.
    std::size_t memoryBytes = std::size_t{256} << 20;
    std::size_t textBytes = std::size_t{4} << 20;
    /// The last resort against single instructions that are slow, such as comparisons of long texts.
    double processorSeconds = 5;
};

}  // namespace devhost
