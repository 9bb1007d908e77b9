#pragma once

#include <string>

#include "devhost/input_script.hpp"

namespace player {

/// Feeds an input script from a file or, for the path "-", from standard input.
class InputFeed {
public:
    InputFeed(std::string path, devhost::InputScript& script) : path_(std::move(path)), script_(script) {}
    InputFeed(const InputFeed&) = delete;
    InputFeed& operator=(const InputFeed&) = delete;
    ~InputFeed();

    /// A file is read whole at once.
    storyrt::Result<> open();
    /// Takes the lines that standard input has ready, without waiting for more.
    storyrt::Result<> readAvailable();

private:
    bool isStandardInput() const { return path_ == "-"; }
    std::string name() const { return isStandardInput() ? "standard input" : path_; }
    storyrt::Failure readFailure() const;
    storyrt::Result<> readChunk();

    std::string path_;
    devhost::InputScript& script_;
    int descriptor_ = -1;
    bool ended_ = false;
    std::string unfinishedLine_;
};

}  // namespace player
