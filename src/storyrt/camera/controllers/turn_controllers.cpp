/*
 * Replaces an object's rotation in each update, either with its current rotation turned on by the
 * mouse drag or with the fused orientation of the device, and leaves the rotation alone when the
 * input is not sane.
 */
#include "storyrt/camera/controllers/turn_controllers.hpp"

#include "storyrt/camera/shared/drag.hpp"
#include "storyrt/camera/shared/sane.hpp"
#include "storyrt/camera/shared/sensor_reader.hpp"
#include "storyrt/host/sensor.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {

DragController::DragController(const ComponentContext& context)
    : Component(context), sensitivity_(saneNumber(context.def["sensitivity"], 0.002)) {}

void DragController::onStart() {
    if (stage().host().platform().android) stage().host().sensor().setSensorFusionEnabled(true);
}

void DragController::onUpdate() {
    const Vector2 offset = mouseDrag(stage().host().input(), sensitivity_);
    if (isSane(offset)) object().node()->setRotation(turnLook(object().node()->getRotation(), offset));
}

void SensorController::onStart() {
    stage().host().sensor().setSensorFusionEnabled(true);
}

void SensorController::onUpdate() {
    const Quaternion reading = stage().host().sensor().getSensorFusionOrientation();
    // A quaternion of zero length describes no rotation, so such a reading is dropped and the
    // object keeps its last one.
    if (isSane(reading) && reading.length() > 0) object().node()->setRotation(sensorToView(reading));
}

}  // namespace storyrt
