#pragma once

#include "storyrt/foundation/log.hpp"

namespace player {

/// Writes each message as one line, behind "warning: " or "error: " for a warning or an error. Line breaks and other
/// control characters inside a message are written as escapes (\n, \r, \x1b), so that every line is the player's.
///
/// Lines are held in the stream's buffer, since a busy story logs many in a frame and a write each would cost more
/// than the frame's own work: the player flushes after each frame, and a fatal error goes out at once.
class StandardErrorLog final : public storyrt::LogSink {
public:
    StandardErrorLog();
    void write(storyrt::Severity severity, std::string_view text) override;
};

}  // namespace player
