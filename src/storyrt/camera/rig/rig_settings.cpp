/*
 * Turns loosely typed story definitions into plain settings for the rig, with a default for each
 * number that is missing or unusable. The constructors do the reading, and two of them first write
 * defaults back into the definition, so that it holds the same value as the rig. TranslationLimits
 * also keeps its source record, because later changes to the bounds are written there. Angles for
 * pitch remapping leave here in radians.
 */
#include "storyrt/camera/rig/rig_settings.hpp"

#include <algorithm>

#include "storyrt/camera/shared/sane.hpp"
#include "storyrt/foundation/table.hpp"

namespace storyrt {
namespace {

// The order X, Y, Z has to match axisIndex and `limits_`, since one index serves all of them.
constexpr std::array minKeys{"translationMinX", "translationMinY", "translationMinZ"};
constexpr std::array maxKeys{"translationMaxX", "translationMaxY", "translationMaxZ"};

std::size_t axisIndex(std::string_view axis) {
    if (axis == "X") return 0;
    return axis == "Y" ? 1 : 2;
}

void writeDefault(const Definition& def, std::string_view key, Value value) {
    // A key that is present keeps its value, even an unusable one; the reader then falls back by
    // itself. A definition without a table is left alone.
    if (Table* table = def.value().table(); table && !table->field(key).present()) table->set(key, std::move(value));
}

double remapAngle(const Definition& record, std::string_view key, double fallbackDegrees) {
    // Warns only when the record exists but lacks the key; without any record the default applies
    // silently.
    if (record && !record[key]) {
        record[key].warn("expected a number, found nil; using " + toText(fallbackDegrees) + " degrees (the default)");
    }
    return math::radians(saneNumber(record[key], fallbackDegrees));
}

TrackingSettings readTracking(const Definition& record) {
    const auto read = [&](std::string_view key, double fallback) { return saneNumber(record[key], fallback); };
    // The baseline comes off even when nothing is set: the defaults give a Y of 0 - 100 = -100,
    // and a `translationY` of 160 gives 60.
    return {.translation = {read("translationX", 0), read("translationY", 0) - read("baselineCameraHeight", 100),
                            read("translationZ", 0)},
            .scaler = {read("translationScalerX", 1), read("translationScalerY", 1), read("translationScalerZ", 1)}};
}

}  // namespace

// Missing names become empty text, but `fovBone` stays empty as an optional, by which RigSkeleton
// knows not to look for that bone.
RigDef::RigDef(const Definition& def)
    : camera(def["camera"].text("")),
      boomOrigin(def["boomOrigin"].text("")),
      boomEnd(def["boomEnd"].text("")),
      fovBone(def["fovBone"].text()) {
    writeDefault(def, "dragSensitivity", dragSensitivity);
    dragSensitivity = saneNumber(def["dragSensitivity"], dragSensitivity);
}

RigCameraDef::RigCameraDef(const Definition& def) : cameraOrientationMode(saneNumber(def["cameraOrientationMode"], 0)) {
    const auto remap = def["pitchRemap"];
    // Only the value 1 turns remapping on. The angles are read either way, so a disabled record
    // that lacks them still warns.
    usePitchRemapping = remap["enable"].value() == 1;
    pitchRemap = {.startAngle = remapAngle(remap, "startAngle", 90), .threshold = remapAngle(remap, "threshold", 80)};

    // Without a record the squash stays empty; a record with one side missing gets 1 for that
    // side.
    if (const auto squash = def["cameraSquash"]) {
        cameraSquash = {.positive = saneNumber(squash["positive"], 1), .negative = saneNumber(squash["negative"], 1)};
    }

    // The default record is written only when `origProj` is absent as a whole. Fields missing from
    // a partial record are filled in the member below, not in the definition.
    writeDefault(def, "origProj",
                 Table::record({{"fov", origProj.fov}, {"znear", origProj.znear}, {"zfar", origProj.zfar}}));
    const auto proj = def["origProj"];
    origProj = {.fov = saneNumber(proj["fov"], origProj.fov),
                .znear = saneNumber(proj["znear"], origProj.znear),
                .zfar = saneNumber(proj["zfar"], origProj.zfar)};
}

TranslationLimits::TranslationLimits(const Definition& stereo) : stereo_(stereo.value()) {
    for (std::size_t i = 0; i < limits_.size(); ++i) {
        limits_[i] = {saneNumber(stereo[minKeys[i]], limits_[i].min), saneNumber(stereo[maxKeys[i]], limits_[i].max)};
    }
}

TranslationLimit TranslationLimits::get(std::string_view axis) const {
    return limits_[axisIndex(axis)];
}

void TranslationLimits::set(std::string_view axis, const TranslationLimit& limit) {
    Table* stereo = stereo_.table();
    // Returns before touching `limits_`, so the bounds in use never differ from a record that
    // could not be written.
    if (!stereo) return;

    const std::size_t i = axisIndex(axis);
    limits_[i] = limit;
    stereo->set(minKeys[i], limit.min);
    stereo->set(maxKeys[i], limit.max);
}

Vector3 TranslationLimits::apply(const Vector3& translation) const {
    const auto bound = [](double value, const TranslationLimit& limit) {
        // std::clamp is undefined for a minimum above the maximum; this order is not. With 10 and
        // 5, a value of 7 becomes 10 and then 5.
        return std::min(std::max(value, limit.min), limit.max);
    };
    return {bound(translation.x, limits_[0]), bound(translation.y, limits_[1]), bound(translation.z, limits_[2])};
}

RigDisplaySettings::RigDisplaySettings(const Definition& display)
    : present(display.value().table() != nullptr),
      stereo(readTracking(display["stereo"])),
      ar(readTracking(display["ar"])),
      limits(display["stereo"]) {
    const auto headset = display["stereo"];
    initialYawDelta = saneNumber(headset["initialYawDelta"], 0);
    elevatorMin = saneNumber(headset["elevatorMin"], 0);
    // Without an upper bound the range shrinks to the single level `elevatorMin`, which therefore
    // has to be read first.
    elevatorMax = saneNumber(headset["elevatorMax"], elevatorMin);
    sticksMoveElevatorOnly = static_cast<bool>(headset["elevatorMin"]);
    neckLengthScalar = saneNumber(headset["neckLengthScalar"], 0);
    boomScaler = saneNumber(headset["boomScaler"], 0);

    // The `ar` record supplies these scalars only when there is no `stereo` record at all; the two
    // are not merged key by key.
    const auto scalars = headset.orElse(display["ar"]);
    interpupillaryDistanceScalar =
        saneNumber(scalars["interpupillaryDistanceScalar"].orElse(scalars["interPupilaryDistanceScalar"]), 1);
    // The display's own key comes first, then `physicalToWorldScalar` in the chosen record, then
    // `worldScalar`, then 1.
    physicalToWorldScalar = saneNumber(display["physicalToWorldScalar"],
                                       saneNumber(scalars["physicalToWorldScalar"].orElse(scalars["worldScalar"]), 1));
}

}  // namespace storyrt
