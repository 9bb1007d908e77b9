#pragma once

#include <string>
#include <string_view>

#include "storyrt/foundation/result.hpp"
#include "storyrt/foundation/value.hpp"

/// The text form of saves: `{10,"a",["name"]="x",[7]=true}`. Texts read back unchanged, and numbers with 14 significant
/// digits. What is written loads as a module's expression too: infinities are `math.huge` and `-math.huge`, not a
/// number is `0/0`, and control characters are escaped. The reader also takes `inf`, `-inf` and `nan`, as older files
/// have them.
namespace storyrt::table_text {

/// Fails for a table that holds itself or passes the limits of `Ancestry`, so what is written can be read.
/// Null gives "nil".
Result<std::string> tostring(const Table* table);
/// The same for a value of any kind.
Result<std::string> val_to_str(const Value& value);
/// A key with its brackets.
Result<std::string> key_to_str(const Value& key);

/// Reads one whole value and runs nothing. Anything else, white space too, fails with the offset of the first bad byte,
/// and so does a value beyond the limits of `Ancestry`.
Result<Value> read(std::string_view text);

}  // namespace storyrt::table_text

namespace storyrt {

/// Replaces the file by the table's text.
Result<> serialize(const Table& table, const std::string& filename);

}  // namespace storyrt
