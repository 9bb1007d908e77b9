/*
 * Keeps the story's hand controller objects in step with the engine's gamepads. `addDefinitions`
 * has to supply the `controllers` category first, since `createController` takes its definitions
 * from there. After that `update` compares the ids in `controllers_` with those the engine
 * reports, and destroys or creates objects to match. The id ties everything together: it gives the
 * object's name, the detector's name and the key in the map.
 */
#include "storyrt/interaction/motion_controller_manager.hpp"

#include <fmt/core.h>

#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/value_math.hpp"
#include "storyrt/host/input.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {
namespace {

constexpr std::string_view selectorName = "motioncontrollerselector";
constexpr double pointerLayers = 0x80000000;
/// 15 degrees below the controller's forward axis.
constexpr Vector3 tiltedDown{0, -0.258819, -0.965926};

std::string objectName(int id) {
    return fmt::format("motioncontroller_{}", id);
}

// Both controllers share the tracking component, the ray trigger and the identity pose; only the
// model and the direction of the ray differ.
Value controllerDefinition(std::string_view model, const Vector3& pointing) {
    const auto pointer = Table::record({{"type", "ray"},
                                        {"origin", toValue(Vector3::zero)},
                                        {"dir", toValue(pointing)},
                                        {"layers", pointerLayers},
                                        {"mask", 0}});
    const auto tracking = Table::record({{"name", "motioncontrollercomponent"}, {"type", "KxMotionController"}});
    const auto trigger = Table::record(
        {{"name", "TriggerComponent"}, {"type", "TriggerComponent"}, {"triggers", Table::list({pointer})}});
    return Table::record({{"type", "Actor"},
                          {"model", model},
                          {"active", false},
                          {"viewFlags", -1},
                          {"transform", toValue(SRT{})},
                          {"components", Table::list({tracking, trigger})}});
}

}  // namespace

void MotionControllerManager::addDefinitions(DefinitionTree& definitions, const host::Platform& platform) {
    Table& controllers = definitions.category("controllers");
    controllers.clear();
    controllers.set(selectorName,
                    Table::record({{"type", "Selector"},
                                   {"switch", "controllerType"},
                                   {"case", Table::list({"motioncontrollervive", "motioncontrollerqx"})}}));
    controllers.set("motioncontrollervive",
                    controllerDefinition("common:models/vr_controller_vive.vkd", Vector3::forward));
    controllers.set("motioncontrollerqx", controllerDefinition("common:models/qxcontroller.vkd", tiltedDown));
    // The number counts the selector's cases from 1, so a mobile platform gives 2 and gets
    // "motioncontrollerqx". The function holds a reference, so `platform` has to live as long as
    // the definitions may call it.
    definitions.addSwitch("controllerType", [&platform] { return platform.isMobile() ? 2 : 1; });
}

void MotionControllerManager::update() {
    const auto& input = stage_.host().input();
    for (auto held = controllers_.begin(); held != controllers_.end();) {
        // Steps past the entry before `destroyController` erases it, since erasing invalidates the
        // iterator to that entry.
        const int id = (held++)->first;
        // An id without an index and an index of -1 both mean that the controller has gone.
        if (input.getGamepadIndexFromID(id).value_or(-1) == -1) destroyController(id);
    }

    // Up to and including the count, since an engine's indices may start at 0 or at 1.
    for (int index = 0, count = input.getGamepadCount(); index <= count; ++index) {
        if (input.getGamepadClass(index) != host::C_TYPE_MOTION) continue;
        const auto id = input.getGamepadIDFromIndex(index);
        // The count is taken afresh for each index, so the limit holds within one pass: with a
        // limit of 2 and one controller held, the first of two new ids is created and the second
        // waits. With the initial limit of 0, none is added here.
        if (id && activeCount() < maxMotionControllers && !controllers_.contains(*id)) {
            createController(*id, selectorName);
        }
    }
}

void MotionControllerManager::createController(int id, std::string_view defname) {
    const auto definition = stage_.definitions()["controllers"][defname];
    const auto object = stage_.findOrCreate(objectName(id), definition);
    // Nothing is recorded after a failure, so the next `update` tries this id again.
    if (!object) return;

    stage_.host().input().bindController(object->name(), id);
    controllers_.insert_or_assign(id, object);
    stage_.log().message(fmt::format("Added motion controller: {}", id));
    if (definition["active"].flag()) stage_.addDetector(std::to_string(id), object);
}

void MotionControllerManager::destroyController(int id) {
    stage_.log().message(fmt::format("Removing motion controller: {}", id));
    // Has to use the same text of the id as `createController` gave to `addDetector`.
    stage_.removeDetector(std::to_string(id));
    stage_.destroy(objectName(id));
    controllers_.erase(id);
}

// An entry whose object the story has destroyed stays in the map until the controller goes, so
// `update` does not make the object anew and the entry still counts towards the limit.
Handle<StoryObject> MotionControllerManager::getControllerObject(int id) const {
    const auto held = controllers_.find(id);
    return held == controllers_.end() ? nullptr : held->second;
}

}  // namespace storyrt
