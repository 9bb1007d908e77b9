/*
 * Ties a story object to its engine half and takes both down in a fixed order.
 */
#include "storyrt/stage/story_object.hpp"

#include <utility>

#include "storyrt/stage/stage.hpp"

namespace storyrt {

StoryObject::StoryObject(const ObjectContext& context, const Handle<host::Object>& native)
    : stage_(context.stage),
      name_(context.name),
      def_(context.def),
      native_(native),
      node_(native.as<host::Transform>()),
      actor_(native.as<host::Actor>()) {}

void StoryObject::destroy() {
    // Set before anything is released, so a nested call, say from a part that leads back here,
    // returns at once.
    if (std::exchange(destroying_, true)) return;
    release();
    if (native_) native_->destroy();
    for (const auto& part : parts_) {
        if (part) part->destroy();
    }
    components_.expireAll();
    expire();
    stage_.factory().noteDestroyed();
}

}  // namespace storyrt
