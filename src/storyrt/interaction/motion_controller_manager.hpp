#pragma once

#include <map>
#include <string_view>

#include "storyrt/foundation/handle.hpp"
#include "storyrt/host/platform.hpp"

namespace storyrt {

class DefinitionTree;
class Stage;
class StoryObject;

/// Keeps one story object, "motioncontroller_ID", for each hand controller that the engine reports.
class MotionControllerManager {
public:
    explicit MotionControllerManager(Stage& stage) : stage_(stage) {}

    /// Replaces the category `controllers` with an actor for desktops, one for phones, and the selector between them.
    static void addDefinitions(DefinitionTree& definitions, const host::Platform& platform);

    /// Removes the controllers that have gone, and then adds new ones up to the limit.
    void update();

    /// From the definition of that name among the `controllers`. If that is `active`, the object becomes a detector.
    void createController(int id, std::string_view defname);
    void destroyController(int id);
    /// Empty for an unknown id, and when the story has destroyed the object.
    Handle<StoryObject> getControllerObject(int id) const;
    int activeCount() const { return static_cast<int>(controllers_.size()); }

    double maxMotionControllers = 0;

private:
    Stage& stage_;
    std::map<int, Handle<StoryObject>> controllers_;
};

}  // namespace storyrt
