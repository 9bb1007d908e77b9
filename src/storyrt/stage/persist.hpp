#pragma once

#include <optional>

namespace storyrt {

/// What the developer tools remember across restarts. It exists only where the engine offers a GUI.
struct Persist {
    std::optional<int> lastQuickSaveId;
};

}  // namespace storyrt
