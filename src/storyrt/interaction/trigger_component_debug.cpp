/*
 * Draws the outlines of a trigger's shapes after they have been placed for a query. Hulls need no
 * camera, spheres need one to face, and the remaining marks appear only when the component sits on
 * the main camera itself. Shapes that were not placed in this frame never get here, so a touch
 * mark shows only during a press.
 */
#include "storyrt/interaction/trigger_component.hpp"

#include "storyrt/host/render_debug.hpp"
#include "storyrt/math/scalar.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {
namespace {

/// Keeps a mark just beyond the near plane, where it is not clipped.
constexpr double nearMargin = 0.01;
constexpr double touchMarkRadius = 0.1;
/// How far from its near face to its far face a frustum's outline is drawn.
constexpr double outlineDepth = 0.2;

}  // namespace

void TriggerComponent::renderDebug(const Trigger& trigger, const host::Query::Shape& shape) const {
    const bool isTouch = std::holds_alternative<TouchTrigger>(trigger.shape);
    // A touch mark needs no overlay; other shapes do.
    if (!isTouch && !drawsDebug()) return;

    // Drawn from the entry's own mesh, because the placed shape holds only a handle to the
    // engine's hull.
    if (const auto* body = std::get_if<HullTrigger>(&trigger.shape)) drawHull(body->mesh, frameOf(trigger.bone));

    const auto camera = mainCamera();
    if (!camera) return;
    const SRT eye = camera->node()->getWorld();
    if (const auto* sphere = std::get_if<Sphere>(&shape)) drawSphere(*sphere, eye.position);

    if (camera.get() != &object()) return;
    const double nearDistance = camera->perspective().znear + nearMargin;
    const auto drawMark = [&](double radius) {
        const Vector3 forward = eye.transformVector(Vector3::forward);
        stage().host().renderDebug().circle(eye.position + forward * nearDistance, radius, forward, debugColor());
    };
    if (isTouch) drawMark(touchMarkRadius);
    if (const auto* cone = std::get_if<host::Cone>(&shape)) {
        // The cone's radius at the mark's distance: 45 degrees at a distance of 0.11 gives 0.11.
        drawMark(std::tan(math::radians(cone->angle)) * nearDistance);
    }
    if (const auto* frustum = std::get_if<host::FrustumCorners>(&shape)) drawFrustum(*frustum);
}

void TriggerComponent::drawHull(const host::HullMesh& mesh, const SRT& frame) const {
    const auto corner = [&](std::size_t i) { return frame.transformPoint(mesh.vertices[mesh.indices[i]]); };
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        // The third corner of a triangle links back to its first: 3 to 4, 4 to 5, 5 to 3. readHull
        // has made sure that the indices come in threes.
        const std::size_t next = i % 3 == 2 ? i - 2 : i + 1;
        stage().host().renderDebug().line(corner(i), corner(next), debugColor());
    }
}

void TriggerComponent::drawFrustum(const host::FrustumCorners& frustum) const {
    const auto corner = [&](std::size_t k) {
        // Point k + 4 is the far end of the edge that starts at near point k.
        return Vector3::lerp(outlineDepth, frustum.points[k], frustum.points[k + 4]);
    };
    for (std::size_t k = 0; k < 4; ++k) stage().host().renderDebug().line(corner(k), corner((k + 1) % 4), debugColor());
}

}  // namespace storyrt
