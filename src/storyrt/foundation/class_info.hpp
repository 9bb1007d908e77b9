#pragma once

#include <string_view>

namespace storyrt {

/// The name under which content knows a class, and its base.
struct ClassInfo {
    std::string_view classname;
    const ClassInfo* super = nullptr;  ///< Null for a root class.

    constexpr bool isType(const ClassInfo& other) const { return classname == other.classname; }

    /// Whether it is `other` or derives from it.
    constexpr bool isTypeOf(const ClassInfo& other) const { return isType(other) || (super && super->isTypeOf(other)); }
};

}  // namespace storyrt
