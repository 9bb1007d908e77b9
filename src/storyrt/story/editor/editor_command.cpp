/*
 * Reads the arguments of an editor command by key and kind. Each reader returns the converted
 * value or throws `BadArgument` with a message that names the key.
 */
#include "storyrt/story/editor/editor_command.hpp"

#include <fmt/core.h>

namespace storyrt {

std::string EditorCommand::text(std::string_view key) const {
    if (const auto text = arguments[key].text()) return std::string(*text);
    throw BadArgument(fmt::format("\"{}\" must be a text", key));
}

double EditorCommand::number(std::string_view key) const {
    if (const auto number = arguments[key].number()) return *number;
    throw BadArgument(fmt::format("\"{}\" must be a number", key));
}

std::vector<double> EditorCommand::numbers(std::string_view key, std::size_t count) const {
    const auto& list = arguments[key];
    // Reading stops at the first position that is not a number, and the sizes are then compared.
    // With a count of 3, {1, 2, 3, "x"} yields three numbers but is refused, because the list
    // holds four items.
    std::vector<double> found;
    while (const auto number = list[found.size() + 1].number()) found.push_back(*number);
    if (found.size() == count && list.table()->items().size() == count && list.table()->keyed().empty()) return found;
    throw BadArgument(fmt::format("\"{}\" must be a list of {} number{}", key, count, count == 1 ? "" : "s"));
}

}  // namespace storyrt
