#pragma once

namespace storyrt {
class Toolbox;
}

namespace player {

/// Acts as the project that opens the toolbox, once the story has started: the player transport, the scene inspector,
/// the settings window, and the debug flags as options. A release candidate gets none of it.
void openDeveloperTools(storyrt::Toolbox& toolbox);
/// After each frame.
void updateDeveloperTools(storyrt::Toolbox& toolbox);

}  // namespace player
