#pragma once

#include <map>
#include <optional>
#include <string>

namespace storyrt {

/// What the developer tools remember across restarts. It exists only where the engine offers a GUI.
struct Persist {
    struct ToolboxState {
        /// Whether each tool was last active, and what was last chosen for each option, by their names.
        std::map<std::string, bool> active;
        std::map<std::string, bool> options;
    };

    ToolboxState toolbox;
    std::optional<int> lastQuickSaveId;
};

}  // namespace storyrt
