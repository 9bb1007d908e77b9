/*
 * Parses keyframes for each bone from JSON and samples them at any frame, whole or not.
 * readMotion() fills one map per property, ordered by frame, and Track looks up the keys on either
 * side of a frame and blends them. Properties are keyed independently, so a key without a rotation
 * does not interrupt the blend between its neighbours' rotations.
 */
#include "devhost/assets/motion.hpp"

#include "devhost/assets/json_values.hpp"
#include "storyrt/math/scalar.hpp"

namespace devhost {
namespace {

using description::Json;

double blend(double from, double to, double t) {
    return storyrt::math::lerp(t, from, to);
}

Vector3 blend(const Vector3& from, const Vector3& to, double t) {
    return Vector3::lerp(t, from, to);
}

Quaternion blend(const Quaternion& from, const Quaternion& to, double t) {
    return Quaternion::slerp(from, to, t).normalized();
}

template <class T>
std::optional<T> sample(const Keys<T>& keys, double frame) {
    if (keys.empty()) return std::nullopt;
    // The first key strictly after the frame. With the value 2 at frame 0 and 6 at frame 10, frame
    // 5 gives t = 0.5 and the value 4, while frame 0 gives t = 0 and exactly 2. The divisor below
    // is never zero, because the keys of a map differ.
    const auto next = keys.upper_bound(frame);
    if (next == keys.begin()) return next->second;
    const auto previous = std::prev(next);
    if (next == keys.end()) return previous->second;
    return blend(previous->second, next->second, (frame - previous->first) / (next->first - previous->first));
}

void readKey(const Json& json, Track& track) {
    const auto frame = json.at("frame").get<double>();
    // A later key for the same frame replaces the value of an earlier one.
    if (json.contains("position")) track.position[frame] = description::vector3(json["position"]);
    if (json.contains("rotation")) track.rotation[frame] = description::rotation(json["rotation"]);
    if (json.contains("scale")) track.scale[frame] = description::vector3(json["scale"]);
    for (const auto& [name, value] : description::members(json, "attributes")) {
        track.attributes[name][frame] = value.get<double>();
    }
}

Motion readMotion(const Json& json) {
    Motion motion;
    motion.frames = json.value("frames", motion.frames);
    motion.sourceFrameOffset = json.value("sourceFrameOffset", motion.sourceFrameOffset);
    for (const auto& [path, keys] : description::members(json, "bones")) {
        // The track is made along with its first key, so a bone with an empty list gets none.
        for (const Json& key : keys.get_ref<const Json::array_t&>()) readKey(key, motion.tracks[path]);
    }
    return motion;
}

}  // namespace

void Track::apply(double frame, SRT& pose) const {
    // sample() gives nothing for a property without keys, and the pose then keeps its own value.
    pose.position = sample(position, frame).value_or(pose.position);
    pose.rotation = sample(rotation, frame).value_or(pose.rotation);
    pose.scale = sample(scale, frame).value_or(pose.scale);
}

std::optional<double> Track::attribute(std::string_view name, double frame) const {
    const auto keys = attributes.find(name);
    return keys == attributes.end() ? std::nullopt : sample(keys->second, frame);
}

Result<Motion> Motion::parse(std::string_view json) {
    return description::parseDescription<Motion>(json, readMotion);
}

}  // namespace devhost
