/*
 * An interface for reporting a session and its labelled datapoints; state machine changes are
 * ignored unless an implementation overrides their method.
 */
#pragma once

#include <string_view>

namespace storyrt::host {

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void start(std::string_view package) = 0;
    virtual void stop() = 0;
    virtual void sendDatapoint(std::string_view label) = 0;
    virtual void setFsmState(std::string_view /*machine*/, std::string_view /*state*/, bool /*entered*/) {}
};

}  // namespace storyrt::host
