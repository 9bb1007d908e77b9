#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "storyrt/foundation/result.hpp"

namespace storyrt {

/// All the bytes of a regular file.
Result<std::string> readFile(const std::string& path);

/// Adds to the end of a regular file, which it creates when missing. Refuses a link, a pipe or a device.
Result<> appendToFile(const std::string& path, std::string_view text);

/// Creates or replaces a regular file in an existing folder. Whatever fails, a power cut too, the path holds either all
/// of the old content or all of the new.
Result<> replaceFile(const std::string& path, std::string_view content);

/// Removes from the folder the temporary files of `replaceFile` whose process is gone, as after a kill, and nothing
/// else. Gives how many it removed.
std::size_t removeAbandonedTemporaries(const std::string& folder);

/// Joins a folder and a path that comes from outside. Fails when `relative` is empty or absolute, holds ".." or a NUL,
/// or passes a symbolic link that does not end inside the folder. Neither needs to exist.
Result<std::string> pathInside(const std::string& folder, std::string_view relative);

}  // namespace storyrt
