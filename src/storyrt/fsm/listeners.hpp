#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "storyrt/fsm/events.hpp"

namespace storyrt {

/// For each event, the machines whose current state can react to it, so that a broadcast passes over all the others.
/// Machines go by their number. Those under `Event::Other` hear every event.
class Listeners {
public:
    void add(std::size_t machine, std::span<const Event> events);
    void remove(std::size_t machine, std::span<const Event> events);

    /// The first listener whose number is at least `from`. A walk that asks step by step may change the listeners.
    std::optional<std::size_t> next(Event event, std::size_t from) const;

private:
    using Bits = std::vector<std::uint64_t>;

    std::span<const std::uint64_t> bitsOf(Event event) const;

    std::vector<Bits> byEvent_;
};

}  // namespace storyrt
