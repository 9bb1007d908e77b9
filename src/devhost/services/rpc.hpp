/*
 * Records state changes in the order they are sent. Once 2000 are stored, the next one first drops
 * all but the newest 1000, so positions in the list shift and references to its entries do not
 * last.
 */
#pragma once

#include <string>

#include "devhost/names.hpp"
#include "devhost/services/history.hpp"
#include "storyrt/host/rpc.hpp"

namespace devhost {

/// Keeps what an editor would be sent.
class Rpc final : public host::Rpc {
public:
    struct StateChange {
        std::string machine;
        std::string from;
        std::string to;

        bool operator==(const StateChange&) const = default;
    };

    void sendStateChanged(std::string_view machine, std::string_view from, std::string_view to) override {
        remember(changes_, {std::string(machine), std::string(from), std::string(to)});
    }

    const std::vector<StateChange>& changes() const { return changes_; }

private:
    std::vector<StateChange> changes_;
};

}  // namespace devhost
