/*
 * Models a display as one public State, which the setters write and most getters read. Code that
 * holds the object can fill in what has no setter, such as the head translation or the plane
 * calibration. The fused orientation is not stored here but read from the sensor at each call.
 */
#pragma once

#include <string>

#include "devhost/features.hpp"
#include "devhost/names.hpp"
#include "devhost/services/sensor.hpp"
#include "storyrt/host/display_device.hpp"

namespace devhost {

/// "handheld", "headset" or "360".
std::optional<host::DisplayType> displayTypeNamed(std::string_view name);

/// A headset tracks its own orientation, which is the sensor's; the other displays leave that to the sensor.
class DisplayDevice final : public host::DisplayDevice {
public:
    struct State {
        // Must stay the first member, because the constructor fills it by position with
        // state{type}.
        host::DisplayType type = host::DT_HHD;
        std::optional<Vector3> head;  ///< The tracked translation.
        std::optional<Quaternion> sensorRotation;
        bool planeCalibrated = false;

        double fovScalar = 1;
        double interpupillaryDistanceScalar = 1;
        double physicalToWorldScalar = 1;
        std::string splashPath;
        double outputAlpha = 1;
        // Shows that setOutputAlpha() was accepted even when the value stayed the same.
        int outputAlphaUpdates = 0;
        // Empty until first set, so "never set" differs from every colour; finalCamera works the
        // same way.
        std::optional<Color> backgroundColor;
        std::optional<SRT> finalCamera;
    };

    // Keeps references to the features and the sensor, so both must outlive the display.
    DisplayDevice(const Features& features, const Sensor& sensor, host::DisplayType type)
        : state{type}, features_(features), sensor_(sensor) {}

    host::DisplayType getType() const override { return state.type; }

    std::optional<Quaternion> getSensorFusionOrientation() const override;
    std::optional<Vector3> getSensorFusionTranslation() const override { return state.head; }
    std::optional<Quaternion> getSensorRotation() const override;
    bool isARPlaneCalibrated() const override;

    // Stored whatever the features are, unlike the setters that are defined out of line.
    void setFovScalar(double scalar) override { state.fovScalar = scalar; }
    void setInterpupillaryDistanceScalar(double scalar) override { state.interpupillaryDistanceScalar = scalar; }
    std::optional<double> getInterpupillaryDistanceScalar() const override;
    void setPhysicalToWorldScalar(double scalar) override;
    std::optional<double> getPhysicalToWorldScalar() const override;

    void setSplashPath(std::string_view path) override;
    void setOutputAlpha(double alpha) override;
    void setBackgroundColor(const Color& color) override;
    void setFinalCamera(const Vector3& position, const Quaternion& orientation) override;

    State state;

private:
    const Features& features_;
    const Sensor& sensor_;
};

}  // namespace devhost
