/*
 * Answers display queries and stores display settings according to the features on offer. A setter
 * here whose feature is absent leaves the state alone, and a query that needs one gives an empty
 * result or false.
 */
#include "devhost/services/display_device.hpp"

namespace devhost {

using namespace storyrt;

std::optional<host::DisplayType> displayTypeNamed(std::string_view name) {
    if (name == "handheld") return host::DT_HHD;
    if (name == "headset") return host::DT_HMD;
    if (name == "360") return host::DT_360;
    // Names must match exactly, case included; anything else gives an empty result and no default
    // type.
    return std::nullopt;
}

std::optional<Quaternion> DisplayDevice::getSensorFusionOrientation() const {
    // Only a headset answers; for the other types the result is empty even if the sensor has a
    // reading.
    if (state.type != host::DT_HMD) return std::nullopt;
    return sensor_.getSensorFusionOrientation();
}

std::optional<Quaternion> DisplayDevice::getSensorRotation() const {
    // Empty in two cases: the feature is absent, or no rotation has been set.
    return features_.offers(Feature::SensorRotation) ? state.sensorRotation : std::nullopt;
}

bool DisplayDevice::isARPlaneCalibrated() const {
    return features_.offers(Feature::ARPlaneCalibration) && state.planeCalibrated;
}

std::optional<double> DisplayDevice::getInterpupillaryDistanceScalar() const {
    // Only reading depends on the feature; the setter stores its value regardless.
    if (!features_.offers(Feature::InterpupillaryDistanceQuery)) return std::nullopt;
    return state.interpupillaryDistanceScalar;
}

void DisplayDevice::setPhysicalToWorldScalar(double scalar) {
    if (features_.offers(Feature::PhysicalToWorldScalar)) state.physicalToWorldScalar = scalar;
}

std::optional<double> DisplayDevice::getPhysicalToWorldScalar() const {
    if (!features_.offers(Feature::PhysicalToWorldScalar)) return std::nullopt;
    return state.physicalToWorldScalar;
}

void DisplayDevice::setSplashPath(std::string_view path) {
    if (features_.offers(Feature::SplashPath)) state.splashPath = path;
}

void DisplayDevice::setOutputAlpha(double alpha) {
    if (!features_.offers(Feature::OutputAlpha)) return;
    state.outputAlpha = alpha;
    // Counts accepted calls, not changes, so setting the same alpha twice adds 2.
    ++state.outputAlphaUpdates;
}

void DisplayDevice::setBackgroundColor(const Color& color) {
    if (features_.offers(Feature::BackgroundColor)) state.backgroundColor = color;
}

void DisplayDevice::setFinalCamera(const Vector3& position, const Quaternion& orientation) {
    if (features_.offers(Feature::FinalCamera)) state.finalCamera = SRT{position, orientation};
}

}  // namespace devhost
