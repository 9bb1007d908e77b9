#include "storyrt/app/story_application.hpp"

#include "storyrt/app/android.hpp"
#include "storyrt/host/time.hpp"

namespace storyrt {

bool StoryApplication::onInitialize() {
    return guarded("onInitialize", [this] {
        acquireScreen(story_.host());
        story_.initialize();
        story_.start();
        finishStartUp();
    });
}

void StoryApplication::finishStartUp() {
    initReplay();
    story_.host().time().setErrorCorrectParams(true, 0.25);
}

void StoryApplication::initReplay() {
    if (const auto& camera = story_.maincamera()) story_.replay().init(camera->camera());
}

void StoryApplication::onReshape(int width, int height) {
    guarded("onReshape", [&] { story_.reshape(width, height); });
}

void StoryApplication::onUpdate() {
    guarded("onUpdate", [this] { story_.update(); });
}

void StoryApplication::onRender() {
    guarded("onRender", [this] { story_.render(); });
}

void StoryApplication::onCommand(std::string_view text) {
    guarded("onCommand", [&] { story_.rpc().onCommand(text); });
}

void StoryApplication::onTerminate() {
    guarded("onTerminate", [this] { story_.terminate(); });
}

}  // namespace storyrt
