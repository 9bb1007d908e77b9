#pragma once

#include <span>
#include <stdexcept>

#include "storyrt/foundation/table.hpp"
#include "storyrt/story/story.hpp"

namespace storyrt {

/// An argument of an editor command that is missing, or of the wrong kind or count.
class BadArgument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One command of the editor link, with readers that throw `BadArgument`. A handler reads before it changes anything.
struct EditorCommand {
    Story& story;
    Value arguments;

    std::string text(std::string_view key) const;
    double number(std::string_view key) const;
    /// A list of exactly that many numbers.
    std::vector<double> numbers(std::string_view key, std::size_t count) const;
};

using EditorHandler = void (*)(const EditorCommand&);

struct NamedEditorHandler {
    std::string_view name;
    EditorHandler run;
};

/// The two families of commands.
std::span<const NamedEditorHandler> lightCommands();
/// The light override file, relative to the package folder, which the light commands write.
std::string lightOverrideFile(host::Host& host);
std::span<const NamedEditorHandler> storyCommands();

}  // namespace storyrt
