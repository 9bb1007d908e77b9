#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "storyrt/foundation/value.hpp"

namespace storyrt::host {

// The lists use these two short names; whatever they meant before comes back at the end.
#pragma push_macro("M")
#pragma push_macro("V")
#undef M
#undef V
#define M(name) name,
#define V(name, value) name = value,
#define STORYRT_FAMILY(Name, members) enum Name : int { members };
#include "storyrt/host/constants/families.inc"
#undef STORYRT_FAMILY

/// How debug text lies around its position. Definition modules know these as the fields of `align`.
#define STORYRT_ALIGNMENTS \
    M(top_left) M(top) M(top_right) M(center_left) M(center) M(center_right) M(bottom_left) M(bottom) M(bottom_right)
enum class Align { STORYRT_ALIGNMENTS };
#pragma pop_macro("V")
#pragma pop_macro("M")

struct Constant {
    std::string_view name;
    int value = 0;
};

/// Every member of every family, for giving definition modules their names.
std::span<const Constant> constants();
std::span<const Constant> alignments();

/// The value of a constant, by a name such as "KB_F5".
std::optional<int> findConstant(std::string_view name);

/// The record that describes one input of a post effect; `type` is a `PostInput`.
Value PostInputBinding(Value type, Value arg0 = {}, Value arg1 = {});

}  // namespace storyrt::host
