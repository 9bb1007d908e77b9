#pragma once

#include "storyrt/foundation/log.hpp"

namespace player {

/// Puts "warning: " or "error: " before every line of a warning or an error.
///
/// Lines are held in the stream's buffer, since a busy story logs many in a frame and a write each would cost more
/// than the frame's own work: the player flushes after each frame, and a fatal error goes out at once.
class StandardErrorLog final : public storyrt::LogSink {
public:
    StandardErrorLog();
    void write(storyrt::Severity severity, std::string_view text) override;
};

}  // namespace player
