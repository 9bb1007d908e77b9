/*
 * Fills the tables by which a package's data reaches the runtime's C++ classes: object classes in
 * the factory, component types, the vocabulary and the default definitions. Runtime's constructor
 * calls registerRuntime once the environment and the story exist, and Runtime::load runs the
 * package's modules afterwards.
 */
#include "storyrt/app/registration.hpp"

#include "storyrt/app/stat_loggers.hpp"
#include "storyrt/audio/audio_clip.hpp"
#include "storyrt/audio/emitter_component.hpp"
#include "storyrt/audio/listener_component.hpp"
#include "storyrt/audio/occluder_component.hpp"
#include "storyrt/camera/controllers/camera_level.hpp"
#include "storyrt/camera/controllers/detector.hpp"
#include "storyrt/camera/controllers/editor_camera_controller.hpp"
#include "storyrt/camera/controllers/fly_camera_controller.hpp"
#include "storyrt/camera/controllers/turn_controllers.hpp"
#include "storyrt/camera/platform/camera_platform_controller.hpp"
#include "storyrt/camera/rig/camera_rig_controller.hpp"
#include "storyrt/commands/standard_vocabulary.hpp"
#include "storyrt/interaction/look_at_trigger.hpp"
#include "storyrt/interaction/trigger_component.hpp"

namespace storyrt {
namespace {

// The text is the name that a definition gives as its component's "type", as the surround emitter
// in AudioManager does with "AudioEmitterComponent". Renaming one breaks the definitions that use
// it.
void registerComponents(Story& story) {
    auto& types = story.componentTypes();
    types.add<FlyCameraController>("FlyCameraController");
    types.add<DragController>("DragController");
    types.add<SensorController>("SensorController");
    types.add<LookAtTrigger>("LookAtTrigger");
    types.add<Detector>("Detector");
    // Types that work with a part of the story are registered together with that part, here the
    // cameras.
    types.add<CameraLevel>("CameraLevel", story.cameras());
    types.add<CameraRigController>("CameraRigController", story.cameras());
    types.add<CameraPlatformController>("CameraPlatformController", story.cameras());
    types.add<TriggerComponent>("TriggerComponent", story.interactionDetector());
    types.add<AudioEmitterComponent>("AudioEmitterComponent");
    types.add<AudioListenerComponent>("AudioListenerComponent");
    types.add<AudioOccluderComponent>("AudioOccluderComponent");
    types.add<EditorCameraController>("EditorCameraController");
}

}  // namespace

void registerRuntime(Environment& environment, Story& story) {
    registerStatLoggers(environment.host);
    // The audio manager given here is the second argument of the constructors of AudioClip and
    // AudioTable.
    story.factory().registerClass<AudioClip>("AudioClip", story.audio());
    story.factory().registerClass<AudioTable>("AudioTable", story.audio());
    addStandardVocabulary(environment.vocabulary, story);
    registerComponents(story);
    // These write into the same def table that Runtime::load hands to the package's modules, so
    // the defaults must be in place before that.
    CameraRigController::addDefinitions(environment.def);
    EditorCameraController::addDefinitions(environment.def);
    MotionControllerManager::addDefinitions(environment.def, environment.host.platform());
    HUDManager::addDefinitions(environment.def);
}

}  // namespace storyrt
