#pragma once

#include <string_view>

namespace storyrt::host {

/// The way to a connected editor.
class Rpc {
public:
    virtual ~Rpc() = default;

    /// A state that is not there is the empty text.
    virtual void sendStateChanged(std::string_view machine, std::string_view from, std::string_view to) = 0;
};

}  // namespace storyrt::host
