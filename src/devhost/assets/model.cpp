/*
 * Parses a JSON description into a flat list of bones linked by parent index, with optional bounds
 * and materials. A path names the bone first and its root last, and ensureBone() adds missing
 * ancestors on the way. Errors are thrown at any depth, and parseDescription() turns them into a
 * failure.
 */
#include "devhost/assets/model.hpp"

#include <stdexcept>

#include "devhost/assets/json_values.hpp"

namespace devhost {
namespace {

using description::Json;

constexpr std::size_t maxBones = 1000;
constexpr std::size_t maxPathLength = 1000;

int ensureBone(Model& model, std::string_view path) {
    if (const int known = model.findBone(path); known != host::noBone) return known;
    // Each bar in a path costs one level of recursion, so this limit on the length also bounds the
    // depth.
    if (path.size() > maxPathLength) throw std::length_error("a bone's path is too long");
    const std::size_t bar = path.find('|');
    // In an empty model "Hand|Arm|Root" first ensures "Arm|Root", and that ensures "Root", so
    // root, arm and hand get the indices 0, 1 and 2.
    const int parent = bar == std::string_view::npos ? host::noBone : ensureBone(model, path.substr(bar + 1));
    // Checked after the recursion, since the ancestors may have used up the remaining room.
    if (model.bones.size() >= maxBones) throw std::length_error("too many bones");
    model.bones.push_back({.path = std::string(path), .parent = parent});
    return static_cast<int>(model.bones.size()) - 1;
}

void readBone(const Json& json, Bone& bone) {
    if (json.contains("position")) bone.pose.position = description::vector3(json["position"]);
    if (json.contains("rotation")) bone.pose.rotation = description::rotation(json["rotation"]);
    if (json.contains("scale")) bone.pose.scale = description::vector3(json["scale"]);
    for (const auto& [name, value] : description::members(json, "attributes")) {
        bone.attributes[name] = value.get<double>();
    }
}

Model readModel(const Json& json) {
    Model model;
    for (const auto& [path, bone] : description::members(json, "bones")) {
        // The bone may exist already as an ancestor of an earlier entry; its own entry then fills
        // in the pose. An index is used because growing the vector would invalidate a reference.
        const int index = ensureBone(model, path);
        readBone(bone, model.bones[index]);
    }
    if (json.contains("bounds")) {
        const Json& bounds = json["bounds"];
        model.bounds = {description::vector3(bounds.at("min")), description::vector3(bounds.at("max"))};
        // The bone named here needs no entry under "bones"; it is added with a default pose.
        if (bounds.contains("bone")) model.boundsBone = ensureBone(model, bounds["bone"].get<std::string>());
    }
    if (json.contains("materials")) json["materials"].get_to(model.materials);
    return model;
}

}  // namespace

Result<Model> Model::parse(std::string_view json) {
    return description::parseDescription<Model>(json, readModel);
}

Model Model::unitBox() {
    return {.bounds = Bounds{Vector3::one * -0.5, Vector3::one * 0.5}};
}

int Model::findBone(std::string_view path) const {
    for (std::size_t index = 0; index < bones.size(); ++index) {
        if (bones[index].path == path) return static_cast<int>(index);
    }
    return host::noBone;
}

}  // namespace devhost
