#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

#include "devhost/names.hpp"

namespace devhost {

class Engine;

/// Scripted input: one JSON object a line, such as {"frame": 30, "network": false}.
class InputScript {
public:
    /// Reads further whole lines. It stops at a malformed one, which has no effect; the failure begins with that line's
    /// number, counted over all calls, and a colon.
    Result<> add(std::string_view lines);

    /// Applies what is due before that frame, counted from 1: by frame, then in the order of the lines.
    void apply(std::int64_t frame, Engine& engine);
    /// How many lines have yet to apply.
    std::size_t waiting() const { return waiting_.size(); }

private:
    Result<> addLine(std::string_view text);

    /// A line's effects, by frame.
    std::multimap<std::int64_t, std::function<void(Engine&)>> waiting_;
    std::int64_t lineNumber_ = 0;
};

}  // namespace devhost
