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
    /// Standard input is read up to this much a frame, so that a writer that never stops costs a frame little.
    static constexpr std::size_t bytesPerFrame = 65536;
    /// Past this many lines of standard input that wait for their frame, the rest is left unread until some apply.
    static constexpr std::size_t mostWaiting = 10000;
    static constexpr std::size_t longestLine = std::size_t{1} << 20;

    InputFeed(std::string path, devhost::InputScript& script, storyrt::LogSink& log)
        : path_(std::move(path)), script_(script), log_(log) {}

    /// A file is read whole at once.
    storyrt::Result<> open();
    /// Takes the lines that standard input has ready, without waiting for more.
    storyrt::Result<> readAvailable();

private:
    bool isStandardInput() const { return path_ == "-"; }
    std::string name() const { return isStandardInput() ? "standard input" : path_; }
    /// Hands on the lines that are whole, and all that is left once the input has ended.
    storyrt::Result<> addLines(bool ended);

    std::string path_;
    devhost::InputScript& script_;
    storyrt::LogSink& log_;
    std::optional<storyrt::File> file_;
    std::string unread_;  ///< What has been read of standard input and not yet handed on.
    bool ended_ = false;
    bool warnedFull_ = false;
};

}  // namespace player
