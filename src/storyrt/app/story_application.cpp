/*
 * Passes each engine callback on to the story inside guarded, so that an exception is reported
 * under the callback's name instead of reaching the engine. Starting up takes two guarded steps,
 * and the second is skipped when the first fails.
 */
#include "storyrt/app/story_application.hpp"

#include "storyrt/app/android.hpp"
#include "storyrt/host/time.hpp"

namespace storyrt {

bool StoryApplication::onInitialize() {
    // Each step is named, so that a failure says what the story was doing.
    return guarded("onInitialize: setting up the scene, the sound and the state machines",
                   [this] {
                       acquireScreen(story_.host());
                       story_.initialize();
                   }) &&
           guarded("onInitialize: starting the state machines", [this] {
               story_.start();
               // Needs the started story, and is virtual so that the launcher can leave out the
               // clock correction.
               finishStartUp();
           });
}

void StoryApplication::finishStartUp() {
    initReplay();
    story_.host().time().setErrorCorrectParams(true, 0.25);
}

void StoryApplication::initReplay() {
    // Without a main camera the replay is left uninitialised.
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
