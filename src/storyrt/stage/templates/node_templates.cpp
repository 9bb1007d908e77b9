/*
 * Makes the objects that have a place in the scene: bare nodes, actors, references to other
 * objects, cameras and camera platforms. Each `create` makes the engine object, and `setup` fills
 * it in, beginning with `TransformTemplate::setup` for pose, components and children. Children
 * come straight from the factory and are adopted by their parent, while attachments and reference
 * targets go through the stage's registry.
 */
#include "storyrt/stage/templates/node_templates.hpp"

#include "storyrt/stage/readers.hpp"
#include "storyrt/stage/stage.hpp"
#include "storyrt/stage/templates/camera_platform_object.hpp"

namespace storyrt {
namespace {

// Attachments are found or made by name in the registry and are not adopted, so destroying the
// actor's story object does not destroy theirs through `parts_`. Each one needs a node to hang on
// the bone.
void addAttachments(StoryObject& object) {
    for (const auto& entry : object.def()["attachments"].entries()) {
        const auto name = entry["name"].text("");
        const auto what = "the attachment '" + name + "'";
        const auto attachment = required(object.stage().findOrCreate(name, entry["def"]), what);
        object.actor()->addAttachment(entry["boneName"].text(""), *required(attachment->node(), what));
    }
}

}  // namespace

Handle<StoryObject> TransformTemplate::create(Factory& factory, const ObjectContext& context) const {
    return factory.helpers().createTransform(context);
}

void TransformTemplate::setup(Factory& factory, StoryObject& object) const {
    const auto& def = object.def();
    const auto& node = object.node();
    // Without a node, components and children are skipped too, not just the pose.
    if (!node) return;

    if (def["transform"]) node->setLocal(def["transform"].pose());
    for (const auto& component : def["components"].items()) {
        object.components().addComponent(component["name"].text(""), component);
    }
    for (const auto& entry : def["children"].entries()) {
        // The child is in no registry, so the stage cannot find it by name; adopting it is what
        // ties its end to the parent's.
        const auto child = factory.create(entry["name"].text(""), entry);
        // A child that could not be made is left out, and its siblings still follow.
        if (!child) continue;
        object.adopt(child);
        if (child->node()) node->addChild(*child->node());
    }
}

Handle<StoryObject> ActorTemplate::create(Factory& factory, const ObjectContext& context) const {
    return ActorObject::create(factory, context);
}

void ActorTemplate::setup(Factory& factory, StoryObject& object) const {
    TransformTemplate::setup(factory, object);
    if (const auto radius = object.def()["boneRadius"].number()) object.actor()->setBoneRadius(*radius);
    addAttachments(object);
    static_cast<ActorObject&>(object).addFlipbooks();
    // An actor whose definition has no numeric `viewFlags` shows in the main view. This precedes
    // the view filter, which reads the same definition.
    if (!toNumber(object.def().value()["viewFlags"])) object.actor()->setViewFlags(host::VF_MAIN_VIEW);
    applyViewFilter(*object.actor(), object.def());
}

Handle<StoryObject> ActorRefTemplate::create(Factory& factory, const ObjectContext& context) const {
    const auto target = context.stage.findOrCreate(context.def["ref"].text(""));
    // The reference needs a node to point at; without one no object is made, and the target's
    // visibility is left as it was.
    if (!target || !target->node()) return {};
    // Hides the target's own node. The inherited `setup` then places the reference, not the
    // target.
    target->node()->setVisibility(false);
    const auto reference = factory.scene().createActorRef(context.name, *target->node());
    return factory.make<StoryObject>(context, required(reference, "the reference"));
}

Handle<StoryObject> CameraTemplate::create(Factory& factory, const ObjectContext& context) const {
    return factory.helpers().createCamera(context);
}

void CameraTemplate::setup(Factory& factory, StoryObject& object) const {
    TransformTemplate::setup(factory, object);
    const auto proj = object.def()["proj"];
    // Stops the setup here, before `setProjection` is given something that is not a record.
    if (!proj.value().table()) throw std::runtime_error("a camera needs a record `proj`");
    static_cast<CameraObject&>(object).setProjection(proj);
}

Handle<StoryObject> CameraPlatformTemplate::create(Factory& factory, const ObjectContext& context) const {
    // With a `model` the platform is an actor, otherwise a bare transform; `isDefault` tells the
    // two apart later.
    const auto model = context.def["model"].text();
    const auto node = model ? Handle<host::Transform>(factory.scene().createActor(context.name, *model))
                            : factory.scene().createTransform(context.name);
    return factory.make<CameraPlatformObject>(context, required(node, "the camera platform"));
}

void CameraPlatformTemplate::setup(Factory& factory, StoryObject& object) const {
    TransformTemplate::setup(factory, object);
    auto& platform = static_cast<CameraPlatformObject&>(object);
    // The camera shares the platform's name and definition but is made by the helper and not
    // registered, so a lookup of that name does not lead to it. Adopting it makes it go with the
    // platform.
    platform.camera = factory.helpers().createCamera({object.stage(), object.name(), object.def()});
    platform.adopt(platform.camera);
}

}  // namespace storyrt
