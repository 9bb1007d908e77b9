#pragma once

#include "storyrt/foundation/log.hpp"

namespace player {

/// Puts "warning: " or "error: " before every line of a warning or an error.
class StandardErrorLog final : public storyrt::LogSink {
public:
    void write(storyrt::Severity severity, std::string_view text) override;
};

}  // namespace player
