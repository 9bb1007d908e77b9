/*
 * Reads one entry of a trigger list into the shape variant, chosen by its type text. Shapes stay
 * in the local frame, and missing numbers get defaults. A failure gives a warning and an empty
 * result, upon which TriggerComponent::onStart skips the entry.
 */
#include "storyrt/interaction/trigger_shapes.hpp"

#include <fmt/core.h>

namespace storyrt {
namespace {

Ray readRay(const Definition& entry) {
    return {entry["origin"].vector3(), entry["dir"].vector3(Vector3::forward)};
}

ConeTrigger readCone(const Definition& entry) {
    const Ray axis = readRay(entry);
    // With useFov the angle is still read, as the fallback for frames without a main camera.
    return {.cone = {axis.origin, axis.dir, entry["angle"].number(0)},
            .scaleFov = entry["useFov"].flag() ? std::optional(entry["scaleFov"].number(1)) : std::nullopt};
}

TriggerShape readFrustum(const Definition& entry) {
    if (entry["useViewFrustum"].flag()) return ViewFrustumTrigger{entry["viewFrustumScale"].number(1)};

    // A default lens supplies the missing values, so that the defaults live in one place.
    const host::FrustumLens usual;
    return host::FrustumLens{.fov = entry["fov"].number(usual.fov),
                             .aspectRatio = entry["aspectRatio"].number(usual.aspectRatio),
                             .znear = entry["znear"].number(usual.znear),
                             .zfar = entry["zfar"].number(usual.zfar)};
}

std::optional<TriggerShape> readHull(const Definition& entry) {
    host::HullMesh mesh;
    // The vertices must be complete before the indices are read, since each index is checked
    // against their count.
    for (const auto& vertex : entry["vertices"].items()) mesh.vertices.push_back(vertex.vector3());

    const auto indices = entry["indices"];
    for (const auto& item : indices.items()) {
        const double index = item.number(-1);
        // With 8 vertices, 0 to 7 pass, while 8, 2.5 and a missing number, read as -1, fail.
        // Negating the whole test also rejects NaN, for which each comparison is false.
        if (!(index >= 0 && index < static_cast<double>(mesh.vertices.size()) && index == std::floor(index))) {
            item.warn(fmt::format("expected the index of one of the hull's {} vertices; leaving the trigger out",
                                  mesh.vertices.size()));
            return std::nullopt;
        }
        mesh.indices.push_back(static_cast<std::size_t>(toInt(index)));
    }
    // Zero is divisible by three, so an empty list needs its own test.
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) {
        indices.warn("expected three indices for each triangle of the hull; leaving the trigger out");
        return std::nullopt;
    }
    // The handle stays empty until onStart asks the service for the hull; without one, place
    // yields no query.
    return HullTrigger{.mesh = std::move(mesh), .hull = {}};
}

}  // namespace

std::optional<TriggerShape> readTriggerShape(const Definition& entry) {
    const auto type = entry["type"].text("");
    if (type == "ray") return readRay(entry);
    if (type == "sphere") return Sphere{entry["origin"].vector3(), entry["radius"].number(0)};
    if (type == "cone") return readCone(entry);
    if (type == "frustum") return readFrustum(entry);
    if (type == "convexhull") return readHull(entry);
    if (type == "touch") return TouchTrigger{};
    entry.warn(fmt::format("unknown trigger type \"{}\"", type));
    return std::nullopt;
}

}  // namespace storyrt
