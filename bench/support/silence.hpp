/*
 * A log sink that drops whatever is written to it.
 */
#pragma once

#include "storyrt/foundation/log.hpp"

namespace storyrt::bench {

struct Silence : LogSink {
    void write(Severity, std::string_view) override {}
};

}  // namespace storyrt::bench
