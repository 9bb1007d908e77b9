#pragma once

#include <optional>

#include "storyrt/host/constants.hpp"
#include "storyrt/math/color.hpp"
#include "storyrt/math/quaternion.hpp"

namespace storyrt::host {

/// The screen or headset, with the tracking that it does itself.
class DisplayDevice {
public:
    virtual ~DisplayDevice() = default;

    virtual DisplayType getType() const = 0;

    /// Empty while the display does not track that.
    virtual std::optional<Quaternion> getSensorFusionOrientation() const = 0;
    virtual std::optional<Vector3> getSensorFusionTranslation() const = 0;
    /// A further turn of the view, such as that of a phone held sideways.
    virtual std::optional<Quaternion> getSensorRotation() const { return std::nullopt; }
    virtual bool isARPlaneCalibrated() const { return false; }

    virtual void setFovScalar(double scalar) = 0;
    virtual void setInterpupillaryDistanceScalar(double scalar) = 0;
    virtual std::optional<double> getInterpupillaryDistanceScalar() const { return std::nullopt; }
    virtual void setPhysicalToWorldScalar(double /*scalar*/) {}
    virtual std::optional<double> getPhysicalToWorldScalar() const { return std::nullopt; }

    virtual void setSplashPath(std::string_view /*path*/) {}
    virtual void setOutputAlpha(double /*alpha*/) {}
    virtual void setBackgroundColor(const Color& /*color*/) {}
    /// The eye's final pose in this frame.
    virtual void setFinalCamera(const Vector3& /*position*/, const Quaternion& /*orientation*/) {}
};

}  // namespace storyrt::host
