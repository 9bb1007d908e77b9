#pragma once

#include "storyrt/stage/component.hpp"

namespace storyrt {

/// Puts the engine's one listener where the camera rig wants it, or else at its object, and turns it with its object.
class AudioListenerComponent final : public Component {
public:
    using Component::Component;

    /// Chooses the HRTF data and the ambisonic format from the story's settings.
    void onStart() override;
    void onLateUpdate() override { sync(); }

private:
    void sync() const;
};

}  // namespace storyrt
