/*
 * Places or turns a story object relative to a goal object, or to the world origin when no goal is
 * found. Arguments are read by position through the enums, so the rows declared in
 * addAlignmentCommands must stand in the same order. The one-shot commands compute a result and
 * set it at once. Aligning over time schedules an AlignPositionTask instead, which goes on across
 * yields until the stop command lowers `aligned` on the target.
 */
#include <algorithm>
#include <array>

#include "storyrt/commands/families.hpp"
#include "storyrt/math/scalar.hpp"
#include "storyrt/stage/nodes.hpp"
#include "storyrt/tasks/interpolator.hpp"

namespace storyrt {
namespace {

using namespace parameters;

// Where the arguments stand. An alignment begins with these, the offsets taking three places,
enum Argument : std::size_t { Target, Goal, Axes, Offset };
// and goes on as it moves the target or turns it.
namespace moving {
// Offset is 3 and fills places 3 to 5, so these come out as 6, 7, 8 and 9.
enum : std::size_t { Damping = Offset + 3, EaseIn, EaseOut, Interpolation };
}
namespace turning {
// Invert takes place 6 here and moves Damping to 7, so the two Damping constants are not
// interchangeable.
enum : std::size_t { Invert = Offset + 3, Damping };
}
namespace offscreen {
enum : std::size_t { Target, Direction, OffsetAngle };
}

// Only the listed spellings match: "XZ" gives (1, 0, 1), while "ZX" or an empty text gives a
// warning and no mask, and the callers then leave the target alone.
std::optional<Vector3> axisMask(const Call& call) {
    const auto axes = call.text(Axes);
    for (const auto* known : {"XYZ", "XY", "XZ", "YZ", "X", "Y", "Z"}) {
        const auto has = [axes](char axis) { return axes.find(axis) == std::string_view::npos ? 0.0 : 1.0; };
        if (axes == known) return Vector3{has('X'), has('Y'), has('Z')};
    }
    call.warn("unknown axes");
    return std::nullopt;
}

/// A place relative to a goal, or to the origin when there is none. It stays where it was once the goal is gone.
class Destination {
public:
    Destination(const Stage& stage, const Call& call, const Vector3& mask)
        : goal_(findNode(stage, call.text(Goal))),
          factor_(mask * call.number(moving::Damping, 1)),
          offset_(call.vector3(Offset)) {
        // Reads the goal at once, so that a goal that goes before the first move still leaves its
        // place behind.
        current();
    }

    // With the goal at (10, 2, 4), axes "XZ", damping 0.5 and offset (0, 1, 0), the factor is
    // (0.5, 0, 0.5) and the result (5, 1, 2). An axis outside the mask gets the offset alone, not
    // the target's own coordinate.
    Vector3 current() {
        if (goal_) goalTranslation_ = goal_->getTranslation();
        return goalTranslation_ * factor_ + offset_;
    }

private:
    Handle<host::Transform> goal_;
    Vector3 factor_;
    Vector3 offset_;
    Vector3 goalTranslation_;
};

/// The task that eases an object to a destination, holds it there while it is `aligned`, and eases it back.
struct AlignPositionTask {
    Stage& stage;
    Handle<StoryObject> target;
    Destination destination;
    double easeIn;
    double easeOut;
    Easing easing;

    // The start is taken before the first move because the way back ends there. If `aligned` is
    // lowered during the ease-in, that still runs to its end; the hold is then skipped and the
    // ease-out begins.
    void operator()() {
        if (!hasTarget()) return;
        const auto start = target->node()->getTranslation();
        target->aligned = true;

        // From x = 0 to a destination at x = 10, a share of 0.25 gives 2.5. The destination is
        // asked on each pass, so a moving goal is followed even while easing.
        ease(easeIn, [&](double share) { return start * (1 - share) + destination.current() * share; });
        while (hasTarget() && target->aligned) moveTo(destination.current());
        ease(easeOut, [&](double share) { return start * share + destination.current() * (1 - share); });
        // An ease stops when no time remains, without setting its end value itself, so this puts
        // the target back exactly.
        if (hasTarget()) target->node()->setTranslation(start);
    }

    bool hasTarget() const { return target && target->node(); }

    // Needs a hasTarget() check since the last yield, for the target or its node may go while
    // other tasks run.
    void moveTo(const Vector3& translation) const {
        target->node()->setTranslation(translation);
        stage.tasks().yield();
    }

    template <class Path>
    void ease(double seconds, Path path) const {
        Interpolator<> share(stage.host().time());
        share.startInterpolation(0, 1, seconds, easing);
        while (hasTarget() && share.remainingTime() > 0) {
            const auto translation = path(share.currentValue());
            share.step();
            moveTo(translation);
        }
    }
};

void alignPosition(Stage& stage, const Call& call) {
    const auto target = findNode(stage, call.text(Target));
    if (!target) return;
    if (const auto mask = axisMask(call)) target->setTranslation(Destination(stage, call, *mask).current());
}

void startAligning(Stage& stage, const Call& call) {
    const auto target = stage.find(call.text(Target));
    const auto mask = target ? axisMask(call) : std::nullopt;
    if (!mask) return;
    // The task gets its own values, read from the call now. Only the stage is held by reference
    // and has to outlive it.
    stage.scheduler().schedule(
        0, AlignPositionTask{stage, target, Destination(stage, call, *mask), call.number(moving::EaseIn),
                             call.number(moving::EaseOut), Easing(call.text(moving::Interpolation))});
}

void alignRotation(Stage& stage, const Call& call) {
    const auto target = findNode(stage, call.text(Target));
    const auto mask = target ? axisMask(call) : std::nullopt;
    if (!mask) return;

    const auto goal = findNode(stage, call.text(Goal));
    const auto euler = (goal ? goal->getRotation() : Quaternion::identity).getEuler();
    const double factor = (call.flag(turning::Invert) ? -1 : 1) * call.number(turning::Damping, 1);
    // Damping and inversion scale the goal's angles only; the offset is added whole, converted
    // from degrees. A goal yaw of 60 degrees with axes "Y", Invert, damping 0.5 and a yaw offset
    // of 10 gives -30 + 10 = -20 degrees.
    const auto angles = euler * *mask * factor + call.vector3(Offset) * math::radians(1);
    target->setRotation(Quaternion::fromAxisAngle(Vector3::up, angles.y) *
                        Quaternion::fromAxisAngle(Vector3::right, angles.x) *
                        Quaternion::fromAxisAngle(Vector3{0, 0, 1}, angles.z));
}

void alignOffscreen(Stage& stage, const Call& call) {
    const auto target = findNode(stage, call.text(offscreen::Target));
    const auto camera = findNode(stage, "MainCamera").as<host::Camera>();
    if (!target || !camera) return;
    const auto direction = call.text(offscreen::Direction);
    if (direction != "Left" && direction != "Right") return call.warn("unknown direction");

    const auto frustum = camera->getFrustum();
    // The near plane's normal lies along the view axis, so its dot product with a side's normal is
    // the sine of the angle between that side and the axis: 0.707 gives 45 degrees.
    const auto halfAngle = [&](const host::Plane& side) {
        return math::clampedAsin(Vector3::dot(side.normal, frustum.znear.normal));
    };
    // With 45 degrees to the left, 30 to the top and an offset of 5, the turn is 50. A view taller
    // than it is wide takes the top's angle instead.
    const double turn =
        std::max(halfAngle(frustum.left), halfAngle(frustum.top)) + math::radians(call.number(offscreen::OffsetAngle));

    const auto eye = camera->getPosition();
    // The target keeps its own height and takes over only the camera's yaw, so a camera that looks
    // up or down does not tilt it.
    target->setPosition({eye.x, target->getPosition().y, eye.z});
    target->setRotation(Quaternion::fromAxisAngle(Vector3::up, direction == "Left" ? turn : -turn) *
                        Quaternion::fromAxisAngle(Vector3::up, camera->getRotation().getYaw()));
}

/// The rows that say what moves where, with `offsets` named as given, and then `more`.
std::vector<Parameter> alignmentRows(const std::array<std::string, 3>& offsets, std::initializer_list<Parameter> more) {
    const std::string relative =
        " relative to the goal object, if no goal object is specified, offset is relative to the world origin.";
    // These rows follow the order of Argument and `more` begins at place 6; a row added here would
    // shift the moving and turning enums.
    std::vector<Parameter> rows{
        text("Target", "Target object to move.").required(),
        text("Goal", "Optional destination object, target object will move to a location relative to this object."),
        choice("Axes", "XYZ|XY|XZ|YZ|X|Y|Z", "XYZ", "Axes to align.").required(),
        number("Offset X", 0, "Offset " + offsets[0] + relative),
        number("Offset Y", 0, "Offset " + offsets[1] + relative),
        number("Offset Z", 0, "Offset " + offsets[2] + relative)};
    rows.insert(rows.end(), more);
    return rows;
}

}  // namespace

void addAlignmentCommands(Commands& commands, Story& story) {
    const auto damping = number("Damping", 1, "Damping factor (determines how much of the target position to align)");

    commands.add("alignPosition", {.label = "Align Position", .category = Category::Story},
                 alignmentRows({"X", "Y", "Z"}, {damping}), [&story](const Call& call) { alignPosition(story, call); });
    commands.add("alignPositionOverTimeStart",
                 {.label = "Start aligning position over time", .category = Category::Story},
                 alignmentRows({"X", "Y", "Z"}, {damping, number("Ease In", 1, "Ease in duration"),
                                                 number("Ease Out", 1, "Ease out duration"), interpolation()}),
                 [&story](const Call& call) { startAligning(story, call); });
    commands.add("alignPositionOverTimeEnd", {.label = "Stop aligning position over time", .category = Category::Story},
                 {text("Target", "Target object to stop aligning.").required()}, [&story](const Call& call) {
                     // Only lowers the flag. The running task notices after a yield and does the
                     // easing back itself.
                     if (const auto target = story.find(call.text(Target))) target->aligned = false;
                 });
    commands.add(
        "alignRotation", {.label = "Align Rotation", .category = Category::Story},
        alignmentRows({"Pitch", "Yaw", "Roll"},
                      {boolean("Invert", false, "If true, use inverse of the target rotation."),
                       number("Damping", 1, "Damping factor (determines how much of the target rotation to align)")}),
        [&story](const Call& call) { alignRotation(story, call); });
    commands.add("alignOffscreen", {.label = "Align Offscreen", .category = Category::Story},
                 {text("Target", "Object to align.").required(),
                  choice("Direction", "Left|Right", "Left", "Which side of the view the target should be aligned with.")
                      .required(),
                  number("Offset Angle", 0, "Offset rotation to align the object closer or further from view.")},
                 [&story](const Call& call) { alignOffscreen(story, call); });
}

}  // namespace storyrt
