/*
 * Gives the engine its HRTF file and ambisonic format from the `audio` settings, or else defaults,
 * and then places the listener at the object's world pose.
 */
#include "storyrt/audio/listener_component.hpp"

#include "storyrt/host/audio_manager.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {
namespace {

constexpr std::string_view defaultHrtf = "common:audio/biquad_hrtf_subject_015_order_12_foa.vkhrtf";

}  // namespace

void AudioListenerComponent::onStart() {
    const auto settings = stage().definitions().settings()["audio"];
    auto& native = stage().host().audioManager();
    native.setHRTFUri(settings["hrtf"].text(defaultHrtf));
    native.setAmbisonicFormat(settings["ambisonicFormat"].integer(0));
    sync();
}

void AudioListenerComponent::sync() const {
    const SRT pose = object().node()->getWorld();
    auto& native = stage().host().audioManager();
    // A position set on the stage wins over the object's own; the rotation comes from the object
    // in either case.
    native.setListenerPosition(stage().audioListenerPos.value_or(pose.position));
    native.setListenerRotation(pose.rotation);
}

}  // namespace storyrt
