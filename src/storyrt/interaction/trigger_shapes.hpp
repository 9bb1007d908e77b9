#pragma once

#include "storyrt/foundation/definition.hpp"
#include "storyrt/host/interaction.hpp"

namespace storyrt {

struct ConeTrigger {
    host::Cone cone;
    /// When given, the cone opens by this share of the main camera's field of view in place of its own angle.
    std::optional<double> scaleFov;
};

struct ViewFrustumTrigger {
    double scale = 1;
};

struct HullTrigger {
    host::HullMesh mesh;
    Handle<host::ConvexHull> hull;  ///< Made and released by the component.
};

/// A ray from the main camera through the finger or the mouse, while that is down.
struct TouchTrigger {};

/// One entry of a trigger component's `triggers`, in the frame of its object or bone.
using TriggerShape =
    std::variant<Ray, Sphere, ConeTrigger, host::FrustumLens, ViewFrustumTrigger, HullTrigger, TouchTrigger>;

/// Empty, with a warning, for an unknown `type` or a hull whose indices do not fit its vertices.
std::optional<TriggerShape> readTriggerShape(const Definition& entry);

}  // namespace storyrt
