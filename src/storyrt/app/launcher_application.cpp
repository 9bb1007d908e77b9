#include "storyrt/app/launcher_application.hpp"

#include "storyrt/host/render_manager.hpp"

namespace storyrt {

void LauncherApplication::onRender() {
    // The main view comes with the first reshape, and is made anew by each restart.
    if (!filteredView_) guarded("onRender", [this] { addPostEffects(); });
    StoryApplication::onRender();
}

void LauncherApplication::addPostEffects() {
    filteredView_ = story().host().renderManager().getMainRenderview();
    if (!filteredView_) return;
    for (const auto& filter : story().definitions()["filters"].items()) filteredView_->addPostEffect(filter.value());
}

}  // namespace storyrt
