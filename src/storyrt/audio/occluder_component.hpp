#pragma once

#include "storyrt/host/audio_manager.hpp"
#include "storyrt/stage/component.hpp"

namespace storyrt {

/// Gives its object a surface that muffles sound, which follows the object's world pose and scale.
class AudioOccluderComponent final : public Component {
public:
    explicit AudioOccluderComponent(const ComponentContext& context);
    ~AudioOccluderComponent() override;

    void onLateUpdate() override;
    void onDestroy() override;

    /// Empty when the engine could not make it, and once it is released.
    const Handle<host::AudioOccluder>& occluder() const { return occluder_; }

private:
    host::AudioManager& native_;
    Handle<host::AudioOccluder> occluder_;
};

}  // namespace storyrt
