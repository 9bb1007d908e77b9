#pragma once

#include <optional>
#include <string>

#include "storyrt/foundation/value.hpp"

namespace storyrt {

/// A text that two values share exactly when they hold the same: the same kinds, numbers to the last bit, texts and
/// the entries of tables, whichever tables they are. Empty for a value nested too deeply or too large to be worth it,
/// so that making one takes little time whatever the value.
std::optional<std::string> contentKey(const Value& value);

/// The same for a state's definition, but that the argument lists of its calls count only by the weight of their texts:
/// each state binds its own arguments, and its plan takes nothing else of them.
std::optional<std::string> planKey(const Value& state);

}  // namespace storyrt
