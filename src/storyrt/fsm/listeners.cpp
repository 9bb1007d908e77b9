/*
 * Keeps a row of bits for each event, with machine n at bit n % 64 of word n / 64. Rows grow only
 * as far as `add` needs, so `next` reads whatever lies beyond a row's end as zero.
 */
#include "storyrt/fsm/listeners.hpp"

#include <algorithm>
#include <bit>

namespace storyrt {
namespace {

constexpr std::size_t wordSize = 64;

std::uint64_t bitOf(std::size_t machine) {
    return std::uint64_t{1} << (machine % wordSize);
}

template <class Element>
Element& grownTo(std::vector<Element>& elements, std::size_t index) {
    if (index >= elements.size()) elements.resize(index + 1);
    return elements[index];
}

std::uint64_t wordAt(std::span<const std::uint64_t> bits, std::size_t index) {
    return index < bits.size() ? bits[index] : 0;
}

}  // namespace

void Listeners::add(std::size_t machine, std::span<const Event> events) {
    for (const Event event : events) {
        grownTo(grownTo(byEvent_, static_cast<std::size_t>(event)), machine / wordSize) |= bitOf(machine);
    }
}

// Nothing grows here, so the events must be ones that `add` was given for this machine.
void Listeners::remove(std::size_t machine, std::span<const Event> events) {
    for (const Event event : events) byEvent_[static_cast<std::size_t>(event)][machine / wordSize] &= ~bitOf(machine);
}

std::optional<std::size_t> Listeners::next(Event event, std::size_t from) const {
    const auto named = bitsOf(event);
    const auto any = bitsOf(Event::Other);
    // Hides the machines below `from` in the first word: 70 starts at word 1 with bits 0 to 5
    // masked, and a hit at bit 6 gives 70. Later words are searched whole.
    std::uint64_t wanted = ~(bitOf(from) - 1);
    for (auto index = from / wordSize; index < std::max(named.size(), any.size()); ++index) {
        const auto word = (wordAt(named, index) | wordAt(any, index)) & wanted;
        if (word != 0) return index * wordSize + std::countr_zero(word);
        wanted = ~std::uint64_t{0};
    }
    return std::nullopt;
}

std::span<const std::uint64_t> Listeners::bitsOf(Event event) const {
    const auto index = static_cast<std::size_t>(event);
    if (index >= byEvent_.size()) return {};
    return byEvent_[index];
}

}  // namespace storyrt
