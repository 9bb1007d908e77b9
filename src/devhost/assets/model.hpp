#pragma once

#include <map>
#include <vector>

#include "devhost/names.hpp"
#include "storyrt/host/actor.hpp"

namespace devhost {

struct Bone {
    std::string path;
    int parent = host::noBone;
    SRT pose;
    std::map<std::string, double, std::less<>> attributes;
};

/// A model's description. Every key is optional, and the ancestors that a bone's path names need no entry:
///
///     {"bounds": {"min": [-1, 0, -1], "max": [1, 2, 1], "bone": "Body|RootNode"},
///      "materials": ["skin"],
///      "bones": {"Body|RootNode": {"position": [0, 1, 0], "rotation": [0, 0, 0, 1], "scale": [1, 1, 1],
///                                  "attributes": {"fov": 40}}}}
struct Model {
    static Result<Model> parse(std::string_view json);
    static Model unitBox();

    int findBone(std::string_view path) const;

    std::optional<Bounds> bounds;   ///< Empty for a bare skeleton, which shows nothing.
    int boundsBone = host::noBone;  ///< The bone that carries the bounds.
    std::vector<std::string> materials;
    std::vector<Bone> bones;  ///< A parent comes before its children.
};

}  // namespace devhost
