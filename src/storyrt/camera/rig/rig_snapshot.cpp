/*
 * Turns a camera rig into a flat list of values for a save, and back again. One compile-time table
 * of slots drives it: `save` walks the table to append each field, `check` walks it to test each
 * value, and `restore` runs the check and then walks it to write the fields. A field's place in
 * the table is its place in the list, so the table is the save format. How a single value is
 * tested and converted is left to the `SlotForm` of the field's type.
 */
#include "storyrt/camera/rig/rig_snapshot.hpp"

#include <array>

#include <fmt/core.h>

#include "storyrt/camera/rig/slot_forms.hpp"

namespace storyrt {
namespace {

using Rig = RigSnapshot;

// One row of the table, with the field's type erased: plain function pointers let one loop treat a
// boolean and an interpolator alike. `form` is the text that a failed check shows.
struct Slot {
    std::string_view form;
    Value (*save)(const Rig&);
    bool (*fits)(const Value&);
    void (*restore)(Rig&, const Value&);
};

/// The slot of the field that a chain of members leads to. The field's type decides its form.
template <auto... members>
constexpr Slot makeSlot() {
    using Form = SlotForm<std::remove_cvref_t<decltype((std::declval<Rig&>().*....*members))>>;
    // The fold applies the members from left to right: `&Rig::sensor, &SensorInput::axes,
    // &ViewAxes::up` reaches `rig.sensor.axes.up`. The lambdas capture nothing, as the chain is a
    // template argument, and so they convert to function pointers. `Form::fits` needs no lambda
    // because it has the same signature in every form.
    return {.form = Form::name,
            .save = [](const Rig& rig) { return Form::save((rig.*....*members)); },
            .fits = Form::fits,
            .restore = [](Rig& rig, const Value& value) { Form::restore((rig.*....*members), value); }};
}

// Lets the table name a slot by its members alone, without a call.
template <auto... members>
constexpr Slot slot = makeSlot<members...>();

/// The order is that of the save files.
constexpr std::array slots{
    slot<&Rig::orientation>,
    slot<&Rig::position>,
    slot<&Rig::elevation, &PitchToElevation::pitchToElevationRange>,
    slot<&Rig::elevation, &PitchToElevation::pitchToElevationRangeInterpolator>,
    slot<&Rig::elevation, &PitchToElevation::pitchToElevationMinPitch>,
    slot<&Rig::elevation, &PitchToElevation::pitchToElevationMinPitchInterpolator>,
    slot<&Rig::elevation, &PitchToElevation::pitchToElevationMaxPitch>,
    slot<&Rig::elevation, &PitchToElevation::pitchToElevationMaxPitchInterpolator>,
    slot<&Rig::elevation, &PitchToElevation::pitchToElevationInterpCurve>,
    slot<&Rig::constraint, &YawPitchConstraint::constraintOrientation>,
    slot<&Rig::constraint, &YawPitchConstraint::constraintOrientationInterpolator>,
    slot<&Rig::inert, &InertSettings::constraintOrientationQuat>,
    slot<&Rig::constraint, &YawPitchConstraint::constraintOrientationFactor>,
    slot<&Rig::constraint, &YawPitchConstraint::constraintOrientationYaw>,
    slot<&Rig::constraint, &YawPitchConstraint::constraintOrientationPitch>,
    slot<&Rig::inert, &InertSettings::rollConstraintPercentage>,
    slot<&Rig::inert, &InertSettings::rollConstraintInterpolator>,
    slot<&Rig::elevation, &PitchToElevation::elevationOffsetParam>,
    slot<&Rig::boomLengthOriginal>,
    slot<&Rig::boomLengthSquashed>,
    slot<&Rig::currentDisplayType>,
    slot<&Rig::translation, &AddedTranslation::cameraAddTranslation>,
    slot<&Rig::translation, &AddedTranslation::cameraAddTranslationModeAbsolute>,
    slot<&Rig::translation, &AddedTranslation::cameraAddTranslationFirstTime>,
    slot<&Rig::translation, &AddedTranslation::cameraAddTranslationInterpolator>,
    slot<&Rig::inert, &InertSettings::cameraAddTranslationFromValue>,
    slot<&Rig::inert, &InertSettings::cameraAddTranslationValue>,
    slot<&Rig::translation, &AddedTranslation::cameraAddTranslationPosition>,
    slot<&Rig::sensor, &SensorInput::axes, &ViewAxes::up>,
    slot<&Rig::sensor, &SensorInput::axes, &ViewAxes::right>,
    slot<&Rig::sensor, &SensorInput::axes, &ViewAxes::forward>,
    slot<&Rig::cameraOrientationMode>,
    slot<&Rig::sensor, &SensorInput::sensorFusionLowpassStatus>,
    slot<&Rig::sensor, &SensorInput::sensorFusionLowpassFactor>,
    slot<&Rig::pitchRemapping, &PitchRemapping::usePitchRemapping>,
    slot<&Rig::pitchRemapping, &PitchRemapping::remap, &PitchRemap::threshold>,
    slot<&Rig::pitchRemapping, &PitchRemapping::remap, &PitchRemap::startAngle>,
    slot<&Rig::pitchRemapping, &PitchRemapping::pitchIsRemapping>,
    slot<&Rig::inert, &InertSettings::useHorizontalClamp>,
    slot<&Rig::inert, &InertSettings::useVerticalClamp>,
    slot<&Rig::isPlatformMobile>,
    slot<&Rig::look, &LookInput::touchOffset>,
    slot<&Rig::look, &LookInput::accumulatedControlsOrientation>,
    slot<&Rig::look, &LookInput::accumulatedTouchOrientation>,
    slot<&Rig::sensor, &SensorInput::sensorRollDegrees>,
    slot<&Rig::sensor, &SensorInput::sensorYawDegrees>,
    slot<&Rig::sensor, &SensorInput::sensorPitchDegrees>,
    slot<&Rig::pitchOffset, &PitchOffset::usePitchOffset>,
    slot<&Rig::pitchOffset, &PitchOffset::pitchOffsetAngle>,
    slot<&Rig::pitchOffset, &PitchOffset::pitchOffsetInterpolator>,
    slot<&Rig::inert, &InertSettings::usePitchLock>,
    slot<&Rig::inert, &InertSettings::pitchLockAngle>,
    slot<&Rig::inert, &InertSettings::pitchLockFactor>,
    slot<&Rig::inert, &InertSettings::pitchLockInterpolator>,
    slot<&Rig::inert, &InertSettings::useYawOffset>,
    slot<&Rig::inert, &InertSettings::yawOffsetAngle>,
    slot<&Rig::inert, &InertSettings::yawOffsetInterpolator>,
    slot<&Rig::yawLock, &YawLock::useYawLock>,
    slot<&Rig::yawLock, &YawLock::yawLockAngle>,
    slot<&Rig::absoluteYaw, &AbsoluteYaw::useYawAbsolute>,
    slot<&Rig::absoluteYaw, &AbsoluteYaw::yawAbsoluteAngle>,
    slot<&Rig::absoluteYaw, &AbsoluteYaw::yawAbsoluteInterpolator>,
    slot<&Rig::desiredYaw, &DesiredYaw::yawDesiredAngleOffset>,
    slot<&Rig::desiredYaw, &DesiredYaw::yawDesiredInitialAngle>,
    slot<&Rig::desiredYaw, &DesiredYaw::useDesiredYaw>,
    slot<&Rig::desiredYaw, &DesiredYaw::yawDesiredYawCounter>,
    slot<&Rig::desiredYaw, &DesiredYaw::yawDesiredMaxYawCounter>,
    slot<&Rig::yawLock, &YawLock::yawConstantOffset>,
    slot<&Rig::fov, &FieldOfView::useFovInterpolation>,
    slot<&Rig::fov, &FieldOfView::fovCurrentValue>,
    slot<&Rig::fov, &FieldOfView::fovInterpolator>,
    slot<&Rig::projective, &ProjectiveOffset::enableProjectiveOffset>,
    slot<&Rig::projective, &ProjectiveOffset::projectiveOffsetFrom>,
    slot<&Rig::projective, &ProjectiveOffset::projectiveOffsetTo>,
    slot<&Rig::projective, &ProjectiveOffset::isConstantProjectionRemapping>,
    slot<&Rig::projective, &ProjectiveOffset::projectiveRemapMode>,
    slot<&Rig::inert, &InertSettings::enableConstantUp>,
    slot<&Rig::inert, &InertSettings::orientationAngle>,
    slot<&Rig::inert, &InertSettings::orient>,
    slot<&Rig::actor, &SRT::rotation>,
    slot<&Rig::actor, &SRT::position>,
    slot<&Rig::camera, &SRT::rotation>,
    slot<&Rig::camera, &SRT::position>,
};
// Stops the build when a line is added or lost, which would move the fields after it to other
// places than those in existing saves. It only counts: two swapped lines still compile, so the
// order has to be kept by hand.
static_assert(slots.size() == 83);

}  // namespace

Value RigSnapshot::save() const {
    const auto list = Table::make();
    // Appending in table order is what puts each value where `check` and `restore` look for it.
    for (const Slot& each : slots) list->append(each.save(*this));
    return list;
}

// Needs no rig, since a form judges a value without seeing the field. It stops at the first value
// that does not fit.
Result<> RigSnapshot::check(const Value& data) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The table counts from 0 and the list from 1. An infinite `boomLengthOriginal`, at index
        // 18 of the table, gives "slot 19 of the camera rig's state: expected a number".
        if (!slots[i].fits(data[i + 1])) {
            return Failure{fmt::format("slot {} of the camera rig's state: expected {}", i + 1, slots[i].form)};
        }
    }
    return {};
}

// Members without a slot, such as `floor`, `tracking` and `outputAlpha`, keep what they held.
Result<> RigSnapshot::restore(const Value& data) {
    // The whole list is checked before the first write, so a bad value in slot 80 cannot leave the
    // 79 before it overwritten. The quaternion form depends on this too: it dereferences its
    // conversion without a test.
    if (auto checked = check(data); !checked) return checked;
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i].restore(*this, data[i + 1]);
    return {};
}

}  // namespace storyrt
