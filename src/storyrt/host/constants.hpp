#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "storyrt/foundation/value.hpp"

namespace storyrt::host {

#define STORYRT_FAMILY(Name, ...) enum Name : int { __VA_ARGS__ };
#include "storyrt/host/constants/families.inc"
#undef STORYRT_FAMILY

/// How debug text lies around its position. Definition modules know these as the fields of `align`.
#define STORYRT_ALIGNMENTS \
    top_left, top, top_right, center_left, center, center_right, bottom_left, bottom, bottom_right
enum class Align { STORYRT_ALIGNMENTS };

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
