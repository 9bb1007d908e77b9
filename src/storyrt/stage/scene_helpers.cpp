/*
 * Makes engine nodes, wraps them in story objects through the factory and files each under its
 * name in the map for its kind. The maps hold handles that turn empty when their object goes, so
 * an entry can outlast its object until prune runs or a new object takes the name. An actor can be
 * made in two steps: with deferSetup, its pose, animations and materials wait for a separate call
 * of setupActor.
 */
#include "storyrt/stage/scene_helpers.hpp"

#include "storyrt/stage/readers.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {
namespace {

void addAnimations(ActorObject& object) {
    for (const auto& entry : object.def()["animation"].fields()) {
        auto clip = readClipRange(entry);
        // Overrides whatever the entry's fifth field says.
        clip.sync = true;
        const auto animation = object.actor()->addAnimation(entry.key(), clip);
        if (!animation) continue;
        object.animation[entry.key()] = {animation, clip.uri};
        // The other animations are registered here but not started.
        if (entry.key() == "default") animation->play();
    }
}

void setMaterials(ActorObject& object) {
    for (const auto& material : object.def()["materials"].items()) {
        const auto name = material["name"].text("");
        if (const auto made = object.actor()->setMaterial(name, material.value())) {
            object.materials[name] = made;
        } else {
            object.stage().log().error("Unable to find material " + name);
        }
    }
}

}  // namespace

Handle<StoryObject> SceneHelpers::createTransform(const ObjectContext& context) {
    // Throws before anything is filed, so a failure leaves the map as it was.
    const auto node = required(factory_.scene().createTransform(context.name), "the transform");
    return transforms[context.name] = factory_.make<StoryObject>(context, node);
}

Handle<CameraObject> SceneHelpers::createCamera(const ObjectContext& context, const std::optional<Definition>& config) {
    const auto camera = required(factory_.scene().createCamera(context.name), "the camera");
    const auto object = factory_.make<CameraObject>(context, camera);
    if (config) object->setProjection(*config);
    return cameras[context.name] = object;
}

Handle<ActorObject> SceneHelpers::createActor(const ObjectContext& context, bool deferSetup) {
    if (!context.def.table()) return {};
    const auto object = ActorObject::create(factory_, context);
    // Setup comes before filing, so an actor whose setup throws gets no entry.
    if (!deferSetup) setupActor(*object);
    return actors[context.name] = object;
}

void SceneHelpers::setupActor(ActorObject& object) {
    const auto& def = object.def();
    auto& actor = *object.actor();
    if (def["transform"]) actor.setLocal(def["transform"].pose());
    if (const auto radius = def["boneRadius"].number()) actor.setBoneRadius(*radius);
    addAnimations(object);
    object.addFlipbooks();
    // Without `viewFlags` an actor is put in the main view, whereas applyViewFilter would leave
    // the node's flags alone.
    actor.setViewFlags(toBits(def["viewFlags"].number(host::VF_MAIN_VIEW)));
    setMaterials(object);
}

Handle<StoryObject> SceneHelpers::createLight(const ObjectContext& context) {
    if (!context.def.table()) return {};
    const auto light = required(factory_.scene().createLight(context.name), "the light");
    if (context.def["transform"]) light->setLocal(context.def["transform"].pose());

    const auto params = context.def["params"];
    // A type that is given but is no integer counts as 0; a missing one leaves the engine's own.
    if (params["type"]) light->setType(static_cast<host::LightType>(params["type"].integer(0)));
    applyLightShape(*light, params);
    if (params["ambient"]) light->setAmbient(readRgb(params["ambient"]));
    if (params["diffuse"]) light->setDiffuse(readRgb(params["diffuse"]));
    return lights[context.name] = factory_.make<StoryObject>(context, light);
}

// Erasing invalidates iterators to the erased entries, so do not call this while walking one of
// the maps.
void SceneHelpers::prune() {
    const auto isGone = [](const auto& entry) { return !entry.second; };
    std::erase_if(transforms, isGone);
    std::erase_if(cameras, isGone);
    std::erase_if(actors, isGone);
    std::erase_if(lights, isGone);
}

}  // namespace storyrt
