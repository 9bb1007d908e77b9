#pragma once

#include <optional>
#include <string>

#include "devhost/input_script.hpp"
#include "storyrt/foundation/files.hpp"
#include "storyrt/foundation/log.hpp"

namespace player {

/// Feeds an input script from a file or, for the path "-", from standard input.
class InputFeed {
public:
    InputFeed(std::string path, devhost::InputScript& script, storyrt::LogSink& log)
        : path_(std::move(path)), script_(script), log_(log) {}

    /// A file is read whole at once.
    storyrt::Result<> open();
    /// Takes a part of the lines that standard input has ready, without waiting for more. While many wait for their
    /// frame, it takes none.
    storyrt::Result<> readAvailable();

private:
    bool isStandardInput() const { return path_ == "-"; }
    std::string name() const { return isStandardInput() ? "standard input" : path_; }
    /// Hands on the lines that are whole, and all that is left once the input has ended.
    storyrt::Result<> addLines();

    std::string path_;
    devhost::InputScript& script_;
    storyrt::LogSink& log_;
    std::optional<storyrt::File> file_;
    std::string unread_;  ///< What has been read of standard input and not yet handed on.
    bool ended_ = false;
    bool warnedFull_ = false;
};

}  // namespace player
