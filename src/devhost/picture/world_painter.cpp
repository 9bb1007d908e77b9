/*
 * Draws boxes, lines, circles and labels of a 3D world onto a flat canvas. World points go through
 * the lens into the eye's space, are cut at the near plane and only then projected by `toCanvas`;
 * cutting later would be too late, as points behind the eye project to false places. Nothing here
 * tests depth, so whatever is drawn later covers what came before, and the order of calls decides
 * what is seen.
 */
#include "devhost/picture/world_painter.hpp"

#include <algorithm>

#include "devhost/picture/clipping.hpp"
#include "storyrt/math/scalar.hpp"

namespace devhost {
namespace {

using storyrt::math::radians;

constexpr Color gridColor{0.45, 0.55, 0.7, 0.3};
constexpr Color horizonColor{0.55, 0.7, 0.9, 0.8};
constexpr Color shadowColor{0, 0, 0, 0.6};
// Must divide 90: the latitudes then include 0, which gets the horizon's colour, and the longitude
// circles pass through the labelled headings.
constexpr int gridDegrees = 15;
constexpr int circleSegments = 48;

/// The corners of each face, as `Body::corner` numbers them, and how bright it is.
struct Face {
    std::array<int, 4> corners;
    double brightness = 0;
};
// Neighbours in a list differ in one bit of their number, as 0, 4, 6, 2 do, so they share an edge
// of the box. Outlines and triangles rely on this.
constexpr std::array<Face, 6> faces{{{{0, 4, 6, 2}, 0.55},
                                     {{1, 3, 7, 5}, 0.55},
                                     {{0, 1, 5, 4}, 0.4},
                                     {{2, 6, 7, 3}, 0.85},
                                     {{0, 2, 3, 1}, 0.7},
                                     {{4, 5, 7, 6}, 0.7}}};

/// The same for the same name in every run.
Color colorOf(std::string_view name) {
    constexpr std::array<Color, 6> palette{{{0.95, 0.6, 0.3, 1},
                                            {0.4, 0.75, 0.95, 1},
                                            {0.55, 0.85, 0.5, 1},
                                            {0.9, 0.5, 0.6, 1},
                                            {0.7, 0.6, 0.95, 1},
                                            {0.9, 0.85, 0.45, 1}}};
    std::uint32_t hash = 0;
    // Unsigned arithmetic wraps on long names, and the cast gives the same value whether or not
    // `char` is signed. For "ab": 97 * 37 + 98 = 3687, and 3687 % 6 = 3, the fourth colour.
    for (const char letter : name) hash = hash * 37 + static_cast<unsigned char>(letter);
    return palette[hash % palette.size()];
}

Color shaded(const Color& color, double brightness) {
    return Color::lerp(brightness, Color::black, color);
}

}  // namespace

void paintText(Canvas& canvas, const Vector2& corner, const DebugText& text) {
    const Font font = Font::named(text.font, text.scale);
    // The shadow goes first, one pixel right and down, and fades with the text: at alpha 0.5 its
    // own is 0.3.
    canvas.text(corner + Vector2{1, 1}, text.text, font, shadowColor * text.color.a);
    canvas.text(corner, text.text, font, text.color);
}

void WorldPainter::horizon() {
    // The circles are centred on the eye, so their radius does not change how they look; it only
    // has to lie well beyond the near plane.
    const double radius = nearest() * 100;
    for (int degrees = gridDegrees - 90; degrees < 90; degrees += gridDegrees) {
        const double pitch = radians(degrees);
        circle(lens_.position() + Vector3::up * (radius * std::sin(pitch)), radius * std::cos(pitch), Vector3::up,
               degrees == 0 ? horizonColor : gridColor);
    }
    for (int degrees = 0; degrees < 360; degrees += gridDegrees) {
        const Vector3 heading{-std::sin(radians(degrees)), 0, -std::cos(radians(degrees))};
        // A full circle covers two opposite headings, so half the turn is enough. `heading` is its
        // normal: the circle itself runs through the headings 90 degrees to either side.
        if (degrees < 180) circle(lens_.position(), radius, heading, gridColor);
        if (const auto spot = place(lens_.position() + heading * radius)) {
            const int yaw = degrees > 180 ? degrees - 360 : degrees;
            canvas_.text(*spot + Vector2{4, 2}, std::to_string(yaw) + "°", Font{12}, horizonColor);
        }
    }
}

void WorldPainter::bodies(const Scene& scene, std::uint32_t viewFlags) {
    struct Item {
        Body body;
        const std::string* name = nullptr;
        double distance = 0;
    };
    std::vector<Item> items;
    scene.nodes().forEach([&](host::Transform& transform) {
        const Node& node = Node::of(transform);
        // A node without view flags appears in every view.
        if (!node.shown() || (node.hasViewFlags() && (node.viewFlags() & viewFlags) == 0)) return;
        const std::optional<Body> body = node.body();
        if (!body) return;
        const double distance = Vector3::distance(lens_.position(), body->pose.transformPoint(body->bounds.origin()));
        // A NaN distance would break the ordering that the sort requires.
        if (std::isfinite(distance)) items.push_back({*body, &transform.getName(), distance});
    });
    // Stable, so boxes at equal distances keep the order of the nodes and do not swap from frame
    // to frame.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
    for (const Item& item : items) box(item.body, *item.name);
    // A second pass, so that no box covers the axes.
    scene.nodes().forEach([this](host::Transform& transform) {
        if (Node::of(transform).renderDebug()) axes(transform.getWorld());
    });
}

void WorldPainter::axes(const SRT& pose) {
    const double length = Vector3::distance(lens_.position(), pose.position) / 8;
    for (const Vector3& axis : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}}) {
        // The pose's own scale is left out, or it would stretch the axes. An eye 16 units away
        // gives axes 2 units long.
        line(pose.position, SRT{pose.position, pose.rotation}.transformPoint(axis * length),
             {axis.x, axis.y, axis.z, 1});
    }
}

void WorldPainter::debugShapes(const RenderDebug& debug) {
    for (const auto& [from, to, color] : debug.lines()) line(from, to, color);
    for (const auto& [centre, radius, normal, color] : debug.circles()) circle(centre, radius, normal, color);
    for (const Vector3& point : debug.points()) {
        if (const auto spot = place(point)) canvas_.fillRect(*spot - Vector2{2, 2}, {4, 4}, Color::white);
    }
    for (const DebugText& text : debug.labels()) label(text);
}

void WorldPainter::box(const Body& body, const std::string& name) {
    const Color color = colorOf(name);
    const Vector3 centre = body.pose.transformPoint(body.bounds.origin());
    const auto cornersOf = [&body](const Face& side) {
        const auto& [a, b, c, d] = side.corners;
        return std::array{body.corner(a), body.corner(b), body.corner(c), body.corner(d)};
    };
    // Every edge is drawn first, so a box that encloses the eye shows as its edges alone.
    const auto outline = [&](const std::array<Vector3, 4>& corners) {
        for (std::size_t index = 0; index < 4; ++index) line(corners[index], corners[(index + 1) % 4], color);
    };
    for (const Face& side : faces) outline(cornersOf(side));
    for (const Face& side : faces) {
        const std::array corners = cornersOf(side);
        const Vector3 normal = Vector3::cross(corners[1] - corners[0], corners[3] - corners[0]);
        const double towardsEye = Vector3::dot(normal, lens_.position() - corners[0]);
        // The same sign means that the eye and the centre lie on the same side of the face, so it
        // is turned away. Comparing with the centre works for either winding, also for a mirrored
        // pose. A flat box gives 0 and is still drawn.
        if (towardsEye * Vector3::dot(normal, centre - corners[0]) > 0) continue;
        face(corners, shaded(color, side.brightness));
        // The fill has covered the edges drawn earlier.
        outline(corners);
    }
    label({.position = centre, .text = name, .color = Color::white, .align = host::Align::center});
}

void WorldPainter::label(const DebugText& text) {
    const std::optional<Vector2> spot = place(text.position);
    if (!spot) return;
    // The alignments are listed row by row, three in each.
    const std::div_t cell = std::div(static_cast<int>(text.align), 3);
    const Vector2 size = Font::named(text.font, text.scale).measure(text.text);
    // Alignment 4 is row 1, column 1, and moves the text left and up by half its size; 8 moves it
    // by the whole size.
    paintText(canvas_, *spot - size * Vector2{cell.rem * 0.5, cell.quot * 0.5}, text);
}

void WorldPainter::face(const std::array<Vector3, 4>& corners, const Color& color) {
    Polygon<Vector3> shape;
    for (const Vector3& corner : corners) shape.add(lens_.toEye(corner));
    shape = shape.clipped([this](const Vector3& point) { return depth(point); });
    // Cutting can leave up to five corners, but the shape stays convex, so triangles fanned from
    // corner 0 fill it. With fewer than three corners nothing is drawn.
    for (std::size_t index = 2; index < shape.size; ++index) {
        canvas_.fillTriangle(toCanvas(shape.corners[0]), toCanvas(shape.corners[index - 1]),
                             toCanvas(shape.corners[index]), color);
    }
}

void WorldPainter::line(const Vector3& from, const Vector3& to, const Color& color) {
    Vector3 a = lens_.toEye(from);
    Vector3 b = lens_.toEye(to);
    if (clipSegment(a, b, [this](const Vector3& point) { return depth(point); })) {
        canvas_.line(toCanvas(a), toCanvas(b), color);
    }
}

void WorldPainter::circle(const Vector3& centre, double radius, const Vector3& normal, const Color& color) {
    const Vector3 axis = normal.normalized();
    // The cross product of parallel vectors is zero, so an axis close to vertical is crossed with
    // `right` instead of `up`.
    const Vector3 u = Vector3::cross(axis, std::abs(axis.y) < 0.9 ? Vector3::up : Vector3::right).normalized();
    const Vector3 v = Vector3::cross(axis, u);
    const auto at = [&](int step) {
        const double angle = radians(360.0 * step / circleSegments);
        return centre + (u * std::cos(angle) + v * std::sin(angle)) * radius;
    };
    for (int step = 0; step < circleSegments; ++step) line(at(step), at(step + 1), color);
}

std::optional<Vector2> WorldPainter::place(const Vector3& point) const {
    const Vector3 seen = lens_.toEye(point);
    return depth(seen) >= 0 ? std::optional(toCanvas(seen)) : std::nullopt;
}

Vector2 WorldPainter::toCanvas(const Vector3& point) const {
    // Rounding may leave a clipped point just behind the near plane.
    const Vector2 flat = lens_.project({point.x, point.y, std::min(point.z, -nearest())});
    // The lens gives -1 to 1 with y upwards, while the canvas counts down from the top. At 800 by
    // 600, (0, 0) lands on (400, 300) and (-1, 1) on (0, 0).
    return Vector2{1 + flat.x, 1 - flat.y} * canvas_.size() / 2;
}

double WorldPainter::nearest() const {
    // A near plane at zero or behind the eye becomes 0.001, which keeps points at the eye itself
    // from being projected.
    return std::max(1e-3, finiteOrZero(lens_.znear()));
}

}  // namespace devhost
