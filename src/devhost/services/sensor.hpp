/*
 * Stores sensor settings in a public struct and hands back the orientation found there. The
 * setters and the getter touch separate fields, so no setting alters the result, and the order of
 * calls does not matter.
 */
#pragma once

#include <map>
#include <optional>

#include "devhost/names.hpp"
#include "storyrt/host/sensor.hpp"

namespace devhost {

/// Reports the orientation that it is given, whatever its switches and filters say.
class Sensor final : public host::Sensor {
public:
    struct State {
        Quaternion orientation;

        // A type has no entry until it is first switched, which tells "never set" from "switched
        // off".
        std::map<host::SensorType, bool> active;
        bool fusionEnabled = false;
        bool lowpassEnabled = false;
        // Empty until a curve is given; switching the filter off does not clear it.
        std::optional<host::LowpassCurve> lowpassCurve;
        bool fixedLowpassEnabled = false;
        double fixedLowpassFactor = 0;
    };

    void setActive(host::SensorType type, bool active) override { state.active[type] = active; }
    void setSensorFusionEnabled(bool enabled) override { state.fusionEnabled = enabled; }
    Quaternion getSensorFusionOrientation() const override { return state.orientation; }

    void setSensorFusionLowpassFilterEnable(bool enabled) override { state.lowpassEnabled = enabled; }
    void setSensorFusionLowpassFilterCurve(const host::LowpassCurve& curve) override { state.lowpassCurve = curve; }
    void setSensorFusionLowpassFilterEnabled(bool enabled, double factor) override {
        state.fixedLowpassEnabled = enabled;
        // The factor is stored even when the filter is being disabled.
        state.fixedLowpassFactor = factor;
    }

    State state;
};

}  // namespace devhost
