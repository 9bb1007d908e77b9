#pragma once

#include <string>

#include "devhost/features.hpp"
#include "devhost/services/sensor.hpp"
#include "storyrt/host/display_device.hpp"
#include "storyrt/math/srt.hpp"

namespace devhost {

/// "handheld", "headset" or "360".
std::optional<storyrt::host::DisplayType> displayTypeNamed(std::string_view name);

/// A headset tracks its own orientation, which is the sensor's; the other displays leave that to the sensor.
class DisplayDevice final : public storyrt::host::DisplayDevice {
public:
    struct State {
        storyrt::host::DisplayType type = storyrt::host::DT_HHD;
        std::optional<storyrt::Vector3> head;  ///< The tracked translation.
        std::optional<storyrt::Quaternion> sensorRotation;
        bool planeCalibrated = false;

        double fovScalar = 1;
        double interpupillaryDistanceScalar = 1;
        double physicalToWorldScalar = 1;
        std::string splashPath;
        double outputAlpha = 1;
        int outputAlphaUpdates = 0;
        std::optional<storyrt::Color> backgroundColor;
        std::optional<storyrt::SRT> finalCamera;
    };

    DisplayDevice(const Features& features, const Sensor& sensor, storyrt::host::DisplayType type)
        : state{type}, features_(features), sensor_(sensor) {}

    storyrt::host::DisplayType getType() const override { return state.type; }

    std::optional<storyrt::Quaternion> getSensorFusionOrientation() const override;
    std::optional<storyrt::Vector3> getSensorFusionTranslation() const override { return state.head; }
    std::optional<storyrt::Quaternion> getSensorRotation() const override;
    bool isARPlaneCalibrated() const override;

    void setFovScalar(double scalar) override { state.fovScalar = scalar; }
    void setInterpupillaryDistanceScalar(double scalar) override { state.interpupillaryDistanceScalar = scalar; }
    std::optional<double> getInterpupillaryDistanceScalar() const override;
    void setPhysicalToWorldScalar(double scalar) override;
    std::optional<double> getPhysicalToWorldScalar() const override;

    void setSplashPath(std::string_view path) override;
    void setOutputAlpha(double alpha) override;
    void setBackgroundColor(const storyrt::Color& color) override;
    void setFinalCamera(const storyrt::Vector3& position, const storyrt::Quaternion& orientation) override;

    State state;

private:
    const Features& features_;
    const Sensor& sensor_;
};

}  // namespace devhost
