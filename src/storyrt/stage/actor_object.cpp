/*
 * Creates a scene actor for a story object, adds its flipbooks and detaches its attachments on
 * release.
 */
#include "storyrt/stage/actor_object.hpp"

#include "storyrt/stage/readers.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {

Handle<ActorObject> ActorObject::create(Factory& factory, const ObjectContext& context) {
    const auto actor = factory.scene().createActor(context.name, context.def["model"].text(""));
    return factory.make<ActorObject>(context, required(actor, "the actor"));
}

// Needs an existing actor. The handles are kept under the entry's key, so a second call replaces
// them in the map.
void ActorObject::addFlipbooks() {
    for (const auto& entry : def()["flipbooks"].fields()) {
        const host::MaterialFlipbook flipbook{readClipRange(entry), entry[6].value(), entry[7].value()};
        flipbooks[entry.key()] = actor()->addFlipbook(entry.key(), flipbook);
    }
}

void ActorObject::release() {
    if (!actor()) return;
    for (const auto& entry : def()["attachments"].entries()) {
        // Attachments are looked up by name only now, so one that is no longer found, or has no
        // node, is skipped.
        const auto attachment = stage().find(entry["name"].text(""));
        if (attachment && attachment->node()) actor()->removeAttachment(*attachment->node());
    }
}

}  // namespace storyrt
