#pragma once

#include <array>
#include <optional>
#include <string>

#include "storyrt/camera/shared/boom_squash.hpp"
#include "storyrt/camera/shared/pitch_remap.hpp"
#include "storyrt/foundation/definition.hpp"
#include "storyrt/host/camera.hpp"

namespace storyrt {

/// The rig's component definition.
struct RigDef {
    /// Writes the default `dragSensitivity` into a definition that lacks it.
    explicit RigDef(const Definition& def);

    std::string camera;
    std::string boomOrigin;
    std::string boomEnd;
    std::optional<std::string> fovBone;
    double dragSensitivity = 0.002;  ///< Radians per pixel.
};

/// What the rig reads from the definition of the camera that it drives.
struct RigCameraDef {
    /// Writes the default `origProj` into a definition that lacks it.
    explicit RigCameraDef(const Definition& def);

    double cameraOrientationMode = 0;
    bool usePitchRemapping = false;
    PitchRemap pitchRemap;
    std::optional<BoomSquash> cameraSquash;
    host::Perspective origProj{.fov = 40, .znear = 0.1, .zfar = 1000};
};

/// How a display's tracked translation becomes an offset of the eye.
struct TrackingSettings {
    Vector3 translation;  ///< With the baseline camera height taken off.
    Vector3 scaler;
};

struct TranslationLimit {
    double min = -2000;
    double max = 2000;
};

/// The bounds of a headset's tracked translation. They are kept in the story's settings, and so outlast the rig.
class TranslationLimits {
public:
    explicit TranslationLimits(const Definition& stereo);

    /// The axis is "X" or "Y"; any other text means Z.
    TranslationLimit get(std::string_view axis) const;
    /// Settings without a `stereo` record keep their defaults.
    void set(std::string_view axis, const TranslationLimit& limit);
    /// The maximum wins over a minimum that lies above it.
    Vector3 apply(const Vector3& translation) const;

private:
    Value stereo_;
    std::array<TranslationLimit, 3> limits_;
};

/// What the rig reads from the `display` record of the story's settings.
struct RigDisplaySettings {
    explicit RigDisplaySettings(const Definition& display);

    bool present;
    double initialYawDelta;  ///< Degrees.
    double elevatorMin;
    double elevatorMax;
    bool sticksMoveElevatorOnly;  ///< A story that bounds the elevator has no gamepad debug offset.

    /// These two count when the display gives none.
    double interpupillaryDistanceScalar;
    double physicalToWorldScalar;
    double neckLengthScalar;
    double boomScaler;

    TrackingSettings stereo;
    TrackingSettings ar;
    TranslationLimits limits;
};

}  // namespace storyrt
