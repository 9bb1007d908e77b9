/*
 * Records analytics calls in memory, where the public state can be read back. Datapoints and
 * notices are taken whether or not start() has been called, since neither function looks at the
 * package.
 */
#pragma once

#include <optional>
#include <string>

#include "devhost/features.hpp"
#include "devhost/names.hpp"
#include "devhost/services/history.hpp"
#include "storyrt/host/analytics.hpp"

namespace devhost {

/// Keeps what it is told, and sends nothing anywhere.
class Analytics final : public host::Analytics {
public:
    struct StateNotice {
        std::string machine;
        std::string state;
        bool entered = false;

        bool operator==(const StateNotice&) const = default;
    };

    struct State {
        std::optional<std::string> package;  ///< Empty while it is stopped.
        std::vector<std::string> datapoints;
        std::vector<StateNotice> notices;
    };

    explicit Analytics(const Features& features) : features_(features) {}

    void start(std::string_view package) override { state.package = package; }
    // Ends the session only; the datapoints and notices gathered so far stay.
    void stop() override { state.package.reset(); }
    void sendDatapoint(std::string_view label) override { remember(state.datapoints, std::string(label)); }
    void setFsmState(std::string_view machine, std::string_view name, bool entered) override {
        // Without the feature the notice is dropped and leaves no trace in the state.
        if (!features_.offers(Feature::FsmStateAnalytics)) return;
        remember(state.notices, {std::string(machine), std::string(name), entered});
    }

    State state;

private:
    // Held by reference, so the features must outlive this object.
    const Features& features_;
};

}  // namespace devhost
