/*
 * Draws the state of the rig into the world as debug lines and labels. Each gauge is laid out on a
 * flat sheet, 60 units high in the view, with its origin at the centre, and place() carries the
 * points from there to a plane in front of the eye. A Hud takes roll, field of view and depth from
 * the rig when it is built, so it serves for a single drawing of a finished state. Nothing is
 * drawn unless both the overlay and the camera flag are on.
 */
#include "storyrt/camera/rig/camera_hud.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "storyrt/camera/shared/drag.hpp"
#include "storyrt/camera/shared/sane.hpp"
#include "storyrt/host/render_debug.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {
namespace {

/// The gauges lie where the view is twice this high, so they keep their size whatever the field of view.
constexpr double halfViewHeight = 30;

Vector2 polar(double radius, double angle) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

class Hud {
public:
    // The depth is where half the view spans 30 units: a field of view of 90 degrees gives -30 /
    // tan(45) = -30, and one of 60 degrees about -52. Negative is ahead of the eye. A depth that
    // is not sane becomes 0, which puts the gauges in the plane of the eye itself.
    Hud(const Stage& stage, const RigState& rig)
        : stage_(stage),
          rig_(rig),
          draw_(stage.host().renderDebug()),
          font_(debugFont(stage.debug().fontsize)),
          color_(stage.debug().textcolor),
          roll_(rig.orientation.getRoll()),
          halfFov_(math::radians(rig.fov.fovCurrentValue) / 2),
          depth_(saneOr(-halfViewHeight / std::tan(halfFov_), 0.0)) {}

    // A plan view: the long line of 14 points along the yaw, and the two of 10 bound the field of
    // view. With a yaw of 0 and a field of 60 degrees they lie at -30 and 30 degrees.
    void drawYawFan() const {
        const double yaw = rig_.orientation.getYaw();
        const Vector2 centre{15, 0};
        const Vector2 heading = centre + polar(14, yaw);
        const Vector2 edge = centre + polar(10, yaw + halfFov_);
        line(heading, centre);
        line(centre + polar(10, yaw - halfFov_), centre);
        line(edge, centre);
        draw_.circle(place(centre), 10, cameraForward(), color_);

        const auto& [x, y, z] = rig_.position;
        label(heading, fmt::format(" {:.2f}", math::degrees(yaw)));
        label(edge, fmt::format(" {:.2f}", rig_.fov.fovCurrentValue));
        centred(centre, fmt::format("\n {:.2f}  {:.2f}  {:.2f}", x, y, z));
    }

    void drawRollBar() const {
        // The negative radius puts the tip on the left. At a roll of 0 it falls on {-5, 0}, the
        // end of the fixed line below; otherwise the angle between the two lines is the roll.
        const Vector2 tip = polar(-5, -roll_);
        line(tip, {});
        line({-5, 0}, {});
        label(tip, fmt::format("{:.2f}", math::degrees(roll_)));
        if (rig_.sensor.sensorFusionLowpassStatus) {
            centred({}, fmt::format("\n{:.2f}", rig_.sensor.sensorFusionLowpassFactor));
        }
    }

    void drawElevationBar() const {
        const PitchToElevation& elevation = rig_.elevation;
        if (elevation.pitchToElevationRange <= 0) return;

        // The bar is as long as the range in degrees, up to 45: a range of 30 runs from -15 to 15,
        // and one of 90 from -22.5 to 22.5.
        const double half = std::min(elevation.pitchToElevationRange, 45.0) / 2;
        const Vector2 low{-half, -15};
        const Vector2 high{half, -15};
        // Saturated so that the mark stays on the bar, while its label shows the parameter as it
        // is. At 0.25 on a range of 30 the mark stands at -7.5.
        const Vector2 mark = low + (high - low) * math::saturate(elevation.elevationOffsetParam);
        line(low, high);
        draw_.point(place(mark));
        centred(mark, fmt::format("\n{:.2f}\n{:.2f}", elevation.elevationOffsetParam, elevation.pitchToElevationRange));
        centred(low, fmt::format("\n{:.2f}", elevation.pitchToElevationMinPitch));
        centred(high, fmt::format("\n{:.2f}", elevation.pitchToElevationMaxPitch));
    }

    void drawBoomBar() const {
        const double pitch = rig_.orientation.getPitch();
        const double height = 10 * rig_.elevation.elevationOffsetParam;
        const Vector2 left{-25, height};
        const Vector2 right{-10, height};
        // The sign of the length chooses the end that the arm hangs from: the left one for a
        // negative boom, the right one otherwise. Since both lengths enter as a ratio, a boom
        // squashed from 8 to 4 draws an arm of 7.5 beside the full bar of 15.
        const bool behind = rig_.boomLengthOriginal < 0;
        // A boom of no length is shown unsquashed.
        const Vector2 arm = polar(15 * saneOr(rig_.boomLengthSquashed / rig_.boomLengthOriginal, 1.0), pitch);
        const Vector2 tip = behind ? left + arm : right - arm;
        line(left, right);
        line(tip, behind ? left : right);
        // The white line runs from height 0 to the bar, so its length shows the elevation: a
        // parameter of 0.5 lifts the bar by 5.
        draw_.line(place({-10, 0}), place(right), Color::white);
        label(tip, fmt::format("{:.2f}", math::degrees(pitch)));
        label(right, fmt::format("{:.2f}", rig_.boomLengthSquashed));
    }

private:
    // Rolls the point within the sheet first, then pushes it out to the depth, turns it with the
    // view and moves it to the eye. Another order would roll the gauges about the wrong axis.
    Vector3 place(const Vector2& point) const {
        return rig_.position + rotate2D(point, roll_).toVec3(depth_).rotateBy(rig_.orientation);
    }

    Vector3 cameraForward() const {
        const auto& camera = stage_.maincamera();
        return camera && camera->node() ? camera->node()->getWorld().forward()
                                        : Vector3::forward.rotateBy(rig_.orientation);
    }

    void line(const Vector2& from, const Vector2& to) const { draw_.line(place(from), place(to), color_); }

    void label(const Vector2& at, std::string_view text) const {
        draw_.label(place(at), {.font = font_, .color = color_}, text);
    }

    void centred(const Vector2& at, std::string_view text) const {
        draw_.label(place(at), {.font = font_, .color = color_, .align = host::Align::center}, text);
    }

    // The stage and the rig are borrowed, so a Hud must not outlive them; debugDrawCameraHud()
    // keeps it within one call.
    const Stage& stage_;
    const RigState& rig_;
    host::RenderDebug& draw_;
    std::string font_;
    Color color_;
    double roll_;
    // Has to stay declared before depth_, which is computed from it, because members are
    // initialised in the order of their declaration.
    double halfFov_;
    double depth_;
};

}  // namespace

bool showsCameraDebug(const Stage& stage) {
    return stage.debug().overlay && stage.debug().camera;
}

void renderDebugString(const Stage& stage, std::string_view caption, const Vector2& position) {
    if (!showsCameraDebug(stage)) return;
    const std::string font = debugFont(stage.debug().fontsize);
    stage.host().renderDebug().text(position, {.font = font, .color = stage.debug().textcolor}, caption);
}

void debugDrawCameraHud(const Stage& stage, const RigState& rig) {
    if (!showsCameraDebug(stage)) return;
    const Hud hud(stage, rig);
    hud.drawYawFan();
    hud.drawRollBar();
    hud.drawElevationBar();
    hud.drawBoomBar();
}

}  // namespace storyrt
