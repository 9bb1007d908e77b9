/*
 * Makes the objects that have no scene node of their own.
 */
#include "storyrt/stage/templates/media_templates.hpp"

#include "storyrt/stage/stage.hpp"
#include "storyrt/stage/video_object.hpp"

namespace storyrt {

Handle<StoryObject> FlipbookTemplate::create(Factory& factory, const ObjectContext& context) const {
    return factory.make<StoryObject>(context);
}

// A URI without a player still yields an object; its `playFrom` then does nothing.
Handle<StoryObject> VideoTemplate::create(Factory& factory, const ObjectContext& context) const {
    return factory.make<VideoObject>(context, context.stage.videos().find(context.def["videoUri"].text("")));
}

}  // namespace storyrt
