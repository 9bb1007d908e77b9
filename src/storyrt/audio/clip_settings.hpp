#pragma once

#include <optional>

#include "storyrt/foundation/definition.hpp"
#include "storyrt/host/audio_types.hpp"

namespace storyrt {

/// The pulse to which a sound's starts are quantized, in the engine's units.
struct Quantization {
    double offset = 0;
    double interval = 0;
};

/// What a clip's definition says.
struct ClipSettings {
    host::SoundRange range;
    bool looping = false;
    std::optional<Quantization> quantization;
    /// A surround or multichannel clip plays only on an emitter.
    bool needsEmitter = false;
};

/// Each field by its key, else by its position, else its default. A definition that is no record warns once and
/// gives the defaults.
ClipSettings readClipSettings(const Definition& clip);

}  // namespace storyrt
