#pragma once

#include <string>
#include <vector>

#include "storyrt/foundation/result.hpp"
#include "storyrt/foundation/value.hpp"

namespace storyrt {

/// The list that a material description assigns to `materials`.
///
/// The text has the syntax of a definition module, but is read as data: assignments of tables, texts, numbers and truth
/// values, with comments. A name such as `PF_RGBA8` and a call such as `Color(1, 0, 0, 1)` are read as false.
Result<Value> readMaterials(std::string_view text);

/// The ".dds" URIs among the `parameters` of those materials.
std::vector<std::string> texturesOf(const Value& materials);

}  // namespace storyrt
