#pragma once

#include <optional>
#include <string>

#include "devhost/engine.hpp"
#include "storyrt/foundation/files.hpp"

namespace storyrt {
class Story;
}

namespace player {

/// A file with one JSON line for each frame. A line is flushed at once, for those who read along.
class Trace {
public:
    explicit Trace(std::string path) : path_(std::move(path)) {}

    storyrt::Result<> open();
    /// Describes the frame that has just ended.
    storyrt::Result<> writeFrame(devhost::Engine& engine, storyrt::Story& story);

private:
    std::string path_;
    std::optional<storyrt::File> file_;
};

}  // namespace player
