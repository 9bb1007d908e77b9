#pragma once

#include <string_view>

namespace devhost {

/// Whether Lua's matcher, which cannot be interrupted, is sure to search `subject` for `pattern` within `steps`,
/// however much it has to backtrack. `anchored` is for a search from one position only.
bool matchesWithin(std::string_view subject, std::string_view pattern, bool anchored, double steps);

}  // namespace devhost
