#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace storyrt {

/// Which asset files each state needs, and in what order a viewer can reach the states.
struct Manifest {
    using Chunk = std::set<std::string>;  ///< File paths.

    struct State {
        std::string name;
        int order = 0;  ///< 0 when no transition leads to it.
        std::optional<double> minDuration;
        std::size_t chunk = 0;
        std::optional<std::vector<std::string>> destinations;  ///< Empty for a state without a list of transitions.
    };

    struct Machine {
        std::string name;
        std::string initialState;
        std::optional<std::vector<State>> states;  ///< Empty for a machine without a state table.
    };

    /// Chunk 0 is what the story needs from the start.
    std::vector<Chunk> chunks;
    std::vector<Machine> machines;

    std::string toXml() const;
};

}  // namespace storyrt
