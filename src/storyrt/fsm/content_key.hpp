#pragma once

#include <optional>
#include <string>

#include "storyrt/foundation/value.hpp"

namespace storyrt {

/// A text that two values share exactly when they hold the same: the same kinds, numbers to the last bit, texts and
/// the entries of tables, whichever tables they are. Empty for a value nested too deeply or too large to be worth it,
/// so that making one takes little time whatever the value.
std::optional<std::string> contentKey(const Value& value);

}  // namespace storyrt
