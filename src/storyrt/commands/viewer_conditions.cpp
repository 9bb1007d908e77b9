/*
 * Registers conditions about the viewer: the status of a look-at trigger, the height of the head,
 * and whether the head's height and tilt suit a seated user. The functions read their arguments by
 * position, so the order of the rows at registration must match the numbers used in them. Head
 * height and seating share one height check, which also yields the pose that the angles are taken
 * from.
 */
#include <cmath>

#include "storyrt/commands/families.hpp"
#include "storyrt/interaction/look_at_trigger.hpp"

namespace storyrt {
namespace {

using namespace parameters;

bool lookingAt(const Stage& stage, const Call& call) {
    const auto name = call.findText(0);
    const auto object = name ? stage.find(*name) : nullptr;
    const auto trigger = object ? findTrigger(*object) : nullptr;
    // A missing name, object or trigger fails the condition even when "Returns" is "False".
    if (!trigger) return false;

    const auto test = call.text(1, "None");
    const double age = trigger->timeSinceStatusChange();
    // Both comparisons are strict: with "GreaterThan" and a delay of 2, an age of exactly 2 does
    // not pass yet.
    const bool inTime = test == "None" || (test == "GreaterThan" && age > call.number(2)) ||
                        (test == "LessThan" && age < call.number(2));
    // The status must equal the wanted one, so "False" passes while the trigger's status is false,
    // still subject to the delay test.
    return inTime && trigger->status() == (call.text(3, "True") == "True");
}

/// The viewer's pose, when it is between the heights that the first two arguments give.
std::optional<SRT> headWithinHeights(Stage& stage, const Call& call) {
    const auto camera = stage.findOrCreate("MainCamera");
    if (!camera || !camera->node()) return std::nullopt;
    const auto head = camera->node()->getWorld();
    // Both limits are inclusive, and without a maximum there is no upper bound.
    const bool within = call.number(0) <= head.position.y && head.position.y <= call.number(1, unlimited);
    return within ? std::optional(head) : std::nullopt;
}

bool userIsSeated(Stage& stage, const Call& call) {
    const auto head = headWithinHeights(stage, call);
    const auto within = [&call](double degrees, std::size_t limit) {
        // Angles above 180 count as negative turns: 350 becomes -10, which is within a limit of
        // 30, while 40 is not. A missing limit lets any finite angle pass.
        return std::abs(degrees > 180 ? degrees - 360 : degrees) <= call.number(limit, unlimited);
    };
    // The pose is tested first, because without one the angles must not be read.
    return head && within(head->rotation.getRollDegrees(), 2) && within(head->rotation.getPitchDegrees(), 3) &&
           within(head->rotation.getYawDegrees(), 4);
}

Parameter minHeight(double byDefault) {
    return number("Min Height", byDefault, "Minimum height for the condition.").units("units");
}

Parameter maxHeight(double byDefault) {
    return number("Max Height", byDefault, "Maximum height for the condition.").units("units");
}

}  // namespace

// The registered functions hold `story` by reference, so it must outlive the conditions.
void addViewerConditions(Conditions& conditions, Story& story) {
    conditions.add("lookingAt", {.label = "Trigger Status"},
                   {entity("Trigger", "Evaluated Trigger").filter("trigger"),
                    choice("Delay Operator", "None|GreaterThan|LessThan", "None", noHelp),
                    frames("Delay", 0, "After how many seconds triggering event."),
                    choice("Returns", "True|False", "True", "Result of trigger evaluation function.")},
                   [&story](const Call& call) { return lookingAt(story, call); });
    conditions.add("headHeight", {.label = "Head Height"}, {minHeight(100), maxHeight(140)},
                   [&story](const Call& call) { return headWithinHeights(story, call).has_value(); });
    conditions.add(
        "userIsSeated", {.label = "User Is Seated"},
        {minHeight(80), maxHeight(130), number("Max Roll", 30, "Maximum roll for the condition.").units("degrees"),
         number("Max Pitch", 45, "Maximum pitch for the condition.").units("degrees"),
         number("Max Yaw", 45, "Maximum yaw for the condition.").units("degrees")},
        [&story](const Call& call) { return userIsSeated(story, call); });
}

}  // namespace storyrt
