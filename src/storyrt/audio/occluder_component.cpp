/*
 * Makes an engine occluder from the definition as the component is built, moves it with the object
 * on each late update, and lets it go in onDestroy or the destructor, whichever runs first.
 */
#include "storyrt/audio/occluder_component.hpp"

#include "storyrt/stage/stage.hpp"

namespace storyrt {

AudioOccluderComponent::AudioOccluderComponent(const ComponentContext& context)
    : Component(context),
      native_(stage().host().audioManager()),
      occluder_(native_.addOccluder({.size = def()["size"].vector2(),
                                     .absorption = def()["absorption"].number(1),
                                     .thickness = def()["thickness"].number(0),
                                     .falloff = def()["falloff"].number(0)})) {
    if (!occluder_) stage().log().error("Failed to create " + def()["name"].text(""));
}

// A component that was replaced, or inactive, is not told when its object goes.
AudioOccluderComponent::~AudioOccluderComponent() {
    // The class name makes this a direct call, not a virtual one. After an earlier onDestroy the
    // handle is empty, so the second release does nothing.
    AudioOccluderComponent::onDestroy();
}

void AudioOccluderComponent::onLateUpdate() {
    if (!occluder_) return;
    const SRT pose = object().node()->getWorld();
    native_.setOccluderPosition(*occluder_, pose.position);
    native_.setOccluderRotation(*occluder_, pose.rotation);
    native_.setOccluderScale(*occluder_, pose.scale);
}

void AudioOccluderComponent::onDestroy() {
    if (occluder_) native_.destroyOccluder(*occluder_);
}

}  // namespace storyrt
