#pragma once

#include "storyrt/audio/emitter_settings.hpp"
#include "storyrt/host/audio_manager.hpp"
#include "storyrt/stage/component.hpp"

namespace storyrt {

/// Gives its object a source of sound, which follows the object's world pose.
class AudioEmitterComponent final : public Component {
public:
    /// Writes the defaults of `spatialType` and of the lists into the definition, and `emitterType` too.
    explicit AudioEmitterComponent(const ComponentContext& context);
    ~AudioEmitterComponent() override;

    void onLateUpdate() override;
    void onDestroy() override;

    /// Empty when the engine could not make it, and once it is released.
    const Handle<host::AudioEmitter>& emitter() const { return emitter_; }

    /// Rewrites a definition of the older form, which has `emitterType`, radii and angles. False for any other.
    static bool deprecated(Table& def);

private:
    void sync();
    void renderDebug() const;

    host::AudioManager& native_;
    EmitterSettings settings_;
    Handle<host::AudioEmitter> emitter_;
    bool initd_ = false;  ///< The effect parameters have been sent.
};

}  // namespace storyrt
