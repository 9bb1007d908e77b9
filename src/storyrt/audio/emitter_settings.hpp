#pragma once

#include <optional>
#include <string>
#include <vector>

#include "storyrt/foundation/definition.hpp"
#include "storyrt/host/constants.hpp"

namespace storyrt {

/// How a sound fades between two distances, or two angles.
struct Attenuation {
    std::optional<host::RolloffCurve> curve;  ///< Empty for a type name that is neither "None" nor "Linear".
    double minRange = 0;
    double maxRange = 0;
    double atMin = 1;
    double atMax = 0;
};

struct EffectSetting {
    int slot = -1;
    host::EffectParameter id{};
    double value = 0;
};

/// What the definition of an emitter component asks of the engine.
struct EmitterSettings {
    static EmitterSettings read(const Definition& def);

    std::string name;
    std::string spatialType;
    std::optional<host::EmitterType> type;  ///< Empty for an unknown `spatialType`.
    Attenuation distance;
    /// Every parameter of that type of emitter, in the order in which they are sent.
    std::vector<EffectSetting> effects;
    bool debug = false;
};

}  // namespace storyrt
