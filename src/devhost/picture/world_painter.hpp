#pragma once

#include "devhost/picture/canvas.hpp"
#include "devhost/render/render_debug.hpp"
#include "devhost/scene/scene.hpp"

namespace devhost {

/// Draws a text from its top left corner, with a shadow. It is never turned.
void paintText(Canvas& canvas, const Vector2& corner, const DebugText& text);

/// Draws things that are placed in the world, as a lens sees them.
class WorldPainter {
public:
    WorldPainter(Canvas& canvas, const Lens& lens) : canvas_(canvas), lens_(lens) {}

    /// Circles of latitude and longitude around the eye, which show where it looks at any scale of the world.
    void horizon();
    /// A labelled box for each node that is shown, has a body and shares a flag with the view; the farthest first.
    void bodies(const Scene& scene, std::uint32_t viewFlags);
    void debugShapes(const RenderDebug& debug);

private:
    /// Red, green and blue for x, y and z, as long on the screen at any distance.
    void axes(const SRT& pose);
    void box(const Body& body, const std::string& name);
    void label(const DebugText& text);
    void face(const std::array<Vector3, 4>& corners, const Color& color);
    void line(const Vector3& from, const Vector3& to, const Color& color);
    void circle(const Vector3& centre, double radius, const Vector3& normal, const Color& color);
    /// Empty behind the near plane.
    std::optional<Vector2> place(const Vector3& point) const;

    /// Both take a point in the eye's space.
    Vector2 toCanvas(const Vector3& point) const;
    double depth(const Vector3& point) const { return -point.z - nearest(); }
    double nearest() const;

    Canvas& canvas_;
    Lens lens_;
};

}  // namespace devhost
