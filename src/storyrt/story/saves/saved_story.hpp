#pragma once

#include "storyrt/fsm/machines.hpp"
#include "storyrt/story/saves/serializer.hpp"

namespace storyrt {

/// The largest number of a checkpoint, autosave or quick save, and so of a counter that a save file holds.
inline constexpr int largestSaveNumber = 1'000'000'000;

/// What a save file holds, in the file's order.
struct SavedStory {
    struct Machine {
        std::string name;
        Value record;
    };

    Value userinfo;
    Value vars;
    std::vector<Machine> machines;
    std::optional<std::string> renderGraph;
    Value cameraRig;
    Value audio;
    std::optional<int> checkpointId;
    std::optional<int> autosaveId;

    Serializer write() const;

    /// Fails unless the whole save is usable by a story with these machines, whose order it takes.
    static Result<SavedStory> read(Serializer file, const Machines& machines);
};

}  // namespace storyrt
