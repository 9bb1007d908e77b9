#pragma once

#include <optional>
#include <string>

#include "storyrt/foundation/handle.hpp"
#include "storyrt/host/constants.hpp"
#include "storyrt/math/vector2.hpp"

namespace storyrt::host {

// What the audio manager makes and owns. The runtime only keeps handles to these, and hands them back.

class AudioSound : public Tracked {
protected:
    ~AudioSound() = default;
};

class AudioEmitter : public Tracked {
protected:
    ~AudioEmitter() = default;
};

class AudioOccluder : public Tracked {
protected:
    ~AudioOccluder() = default;
};

/// The part of an asset that a sound plays.
struct SoundRange {
    std::string uri;
    double startMS = 0;
    double stopMS = -1;  ///< -1 is the end of the asset.
    bool precache = false;
};

struct Playback {
    Handle<AudioEmitter> emitter;  ///< Without one the sound has no place in the scene.
    Handle<AudioSound> master;     ///< The sound to whose pulse the start is quantized, if any.
    double intervalScalar = 1;     ///< Multiplies that pulse.
};

/// In the engine's own units.
struct OccluderProperties {
    Vector2 size;
    double absorption = 1;
    double thickness = 0;
    double falloff = 0;
};

/// A surface that has no material is left to the engine.
struct ReverbProperties {
    std::string roomName;
    double brightness = 0;        ///< Trades reverberation between the low and the high bands.
    double timeAdjust = 1;        ///< Scales the length of the tail.
    double reflectionScalar = 1;  ///< Scales every reflection coefficient.
    std::optional<RoomMaterial> left, right, front, back, ceiling, floor;
};

}  // namespace storyrt::host
