#pragma once

#include <vector>

#include "devhost/objects.hpp"
#include "devhost/scene/playhead.hpp"
#include "storyrt/host/audio_types.hpp"

namespace devhost {

/// A number that moves to its goal in a straight line. It is always finite.
class Ramp {
public:
    explicit Ramp(double value) : value_(value), goal_(value) {}

    /// A goal that is not finite changes nothing.
    void start(double goal, double milliseconds);
    void advance(double milliseconds);

    double value() const { return value_; }
    double goal() const { return goal_; }
    double remainingMilliseconds() const { return remaining_; }

private:
    double value_;
    double goal_;
    double remaining_ = 0;
};

/// The lifetime of something that the audio manager made in `Objects`.
template <class Interface>
class AudioObject : public Interface {
public:
    void release(Objects& objects) {
        if (!this->alive()) return;
        this->expire();
        objects.retire();
    }
};

/// The quantization and the master are only kept: every sound starts at once.
struct AudioSound final : AudioObject<host::AudioSound> {
    struct Quantization {
        double offset = 0;
        double interval = 0;
    };

    /// The range is cut to the asset's length.
    AudioSound(host::SoundRange source, double assetMilliseconds);

    void advance(double milliseconds);

    host::SoundRange range;
    Playhead playhead;  ///< In milliseconds from the start of the asset.
    Ramp volume{1};
    Ramp pan{0};
    Ramp pitch{1};
    double volumeScalar = 1;
    std::optional<Quantization> quantization;
    host::Playback playback;  ///< Of its last start.
};

struct AudioEmitter final : AudioObject<host::AudioEmitter> {
    struct Parameter {
        int slot = -1;
        int id = 0;
        double value = 0;

        bool operator==(const Parameter&) const = default;
    };

    AudioEmitter(host::EmitterType kind, std::size_t serial) : type(kind), number(serial) {}

    host::EmitterType type;
    std::size_t number;  ///< From 1, in the order of creation.
    Vector3 position;
    Quaternion rotation;
    std::vector<Parameter> parameters;  ///< Every one that was sent, in order.
    Ramp forcedOcclusion{0};
};

struct AudioOccluder final : AudioObject<host::AudioOccluder> {
    explicit AudioOccluder(const host::OccluderProperties& given) : properties(given) {}

    host::OccluderProperties properties;
    SRT pose;
};

}  // namespace devhost
