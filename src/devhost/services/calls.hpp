#pragma once

#include <string>
#include <vector>

#include "devhost/services/history.hpp"

namespace devhost {

/// What the story has asked of the application around it: events, launch, install, uninstall, exit and web addresses.
class Calls {
public:
    /// The function's name, then its arguments.
    using Call = std::vector<std::string>;

    void add(Call call) {
        remember(all_, call);
        current_.push_back(std::move(call));
    }

    void endFrame() {
        ofLastFrame_.swap(current_);
        current_.clear();
    }

    /// With those that were made between that frame and the one before it.
    const std::vector<Call>& ofLastFrame() const { return ofLastFrame_; }
    const std::vector<Call>& all() const { return all_; }

private:
    std::vector<Call> current_;
    std::vector<Call> ofLastFrame_;
    std::vector<Call> all_;
};

}  // namespace devhost
