#include "storyrt/app/launcher_application.hpp"

#include <utility>

#include "storyrt/host/render_manager.hpp"

namespace storyrt {

void LauncherApplication::onReshape(int width, int height) {
    StoryApplication::onReshape(width, height);
    // There is no main view before the first reshape has built the render graphs.
    if (!std::exchange(hasPostEffects_, true)) guarded("onReshape", [this] { addPostEffects(); });
}

void LauncherApplication::addPostEffects() {
    const auto view = story().host().renderManager().getMainRenderview();
    if (!view) return;
    for (const auto& filter : story().definitions()["filters"].items()) view->addPostEffect(filter.value());
}

}  // namespace storyrt
