/*
 * Expands the host's macro lists a second time, now into compile-time tables of names and values,
 * which are handed out as spans over static storage and searched by name.
 */
#include "storyrt/host/constants.hpp"

#include "storyrt/foundation/table.hpp"

namespace storyrt::host {
namespace {

// The same lists as the enums, each member with the value that the compiler gave it.
#define M(name) {#name, name},
#define V(name, value) {#name, name},
#define STORYRT_FAMILY(Name, members) members

constexpr Constant all[] = {
#include "storyrt/host/constants/families.inc"
};

#undef M
// `Align` is a scoped enum, so its members need the qualifier and the cast: `top_left` becomes
// {"top_left", 0}.
#define M(name) {#name, static_cast<int>(Align::name)},
constexpr Constant alignmentNames[] = {STORYRT_ALIGNMENTS};

#undef STORYRT_FAMILY
#undef V
#undef M

}  // namespace

std::span<const Constant> constants() {
    return all;
}

std::span<const Constant> alignments() {
    return alignmentNames;
}

std::optional<int> findConstant(std::string_view name) {
    for (const auto& constant : all) {
        // The match is exact and case-sensitive, the first entry wins, and `alignmentNames` is not
        // searched.
        if (constant.name == name) return constant.value;
    }
    return std::nullopt;
}

Value PostInputBinding(Value type, Value arg0, Value arg1) {
    return Table::record({{"type", std::move(type)}, {"arg0", std::move(arg0)}, {"arg1", std::move(arg1)}});
}

}  // namespace storyrt::host
