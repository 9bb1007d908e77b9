/*
 * Turns a host object into rows and groups of a property grid, choosing the views by the object's
 * dynamic type. An animation gets one flat view and nothing else. Any other object passes through
 * the light, actor and transform checks in turn, gets a group for each that matches, and ends with
 * the "Object" group. The story object that owns it, when there is one, adds the model, animations
 * and components. The animation and bone lists ask first whether their group is visible, so a
 * collapsed one costs little.
 */
#include "storyrt/toolbox/object_views.hpp"

#include <algorithm>

#include "storyrt/host/system.hpp"
#include "storyrt/math/scalar.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {
namespace {

using enum Properties::Start;

template <class T>
const T* as(const host::Object& object) {
    // The cast is on a pointer, so a mismatch gives null instead of throwing.
    return dynamic_cast<const T*>(&object);
}

bool isLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string_view lightTypeName(host::LightType type) {
    switch (type) {
        case host::LT_DIRECTIONAL: return "directional";
        case host::LT_POINT: return "point";
        case host::LT_SPOT: return "spot";
        case host::LT_AMBIENT: return "ambient";
        case host::LT_PERSP_PROJECTOR:
        case host::LT_ORTHO_PROJECTOR: return "projector";
        default: return "unknown";
    }
}

void inspectLight(const Properties& into, const host::LightDescription& light) {
    into.row("type", lightTypeName(light.type));
    if (light.type == host::LT_SPOT) {
        into.row("spotAngleMin", math::degrees(light.spotAngle.x));
        into.row("spotAngleMax", math::degrees(light.spotAngle.y));
    }
    into.row("ambient", vectorText(light.ambient));
    into.row("diffuse", vectorText(light.diffuse));
    into.row("rangeMin", light.range.x);
    into.row("rangeMax", light.range.y);
    into.row("wrap", light.wrap);
}

void inspectAnimations(const Properties& into, const ActorObject& owner) {
    if (!into.isVisible()) return;
    for (const auto& [name, animation] : owner.animation) {
        // An entry without a clip gets no group, since the view reads from the clip itself.
        if (animation.clip) inspect(into.group(name), *animation.clip, animation.uri);
    }
}

void inspectSkeleton(const Properties& into, const host::Actor& actor) {
    if (!into.isVisible()) return;
    int number = 0;
    for (const host::BoneDescription& bone : actor.inspectSkeleton()) {
        // The number goes up before the visibility check, so a bone keeps its label whether or not
        // the groups before it are open. The first bone is "bone[1]".
        const Properties group = into.group("bone[" + std::to_string(++number) + "]");
        if (!group.isVisible()) continue;
        group.row("name", shortBoneName(bone.name));
        group.row("visible", bone.visibility);
        inspect(group, bone.worldTransform);
    }
}

void inspectActor(const Properties& into, const host::Actor& actor, const Handle<StoryObject>& owner) {
    if (owner) into.row("model", owner->def()["model"].text(""));
    // Only an owner that is an `ActorObject` has animations to list; the skeleton comes from the
    // host's actor and needs no owner.
    const auto animated = owner.as<ActorObject>();
    if (animated && !animated->animation.empty()) inspectAnimations(into.group("Animation"), *animated);
    inspectSkeleton(into.group("Skeleton"), actor);
}

void inspectComponents(const Properties& into, const StoryObject& owner) {
    for (const auto& [name, component] : owner.components().entries()) {
        // Packs the component into a record so that the general table view can lay it out. A `def`
        // that is a table becomes a nested group.
        inspect(into.group(name), *Table::record({{"object", owner.name()},
                                                  {"active", component->active},
                                                  {"classname", component->classname()},
                                                  {"def", component->def().value()}}));
    }
}

void inspectTransform(const Properties& into, const host::Transform& node, const Handle<StoryObject>& owner) {
    inspect(into.group("World Transform", Expanded), node.getWorld());
    inspect(into.group("Local Transform", Expanded), node.getLocal());
    if (owner && !owner->components().entries().empty()) inspectComponents(into.group("Components", Expanded), *owner);

    const Properties group = into.group("Node", Expanded);
    const auto parent = node.getParent();
    group.row("parent", parent ? parent->getName() : "nil");
    group.row("active", node.isActive());
    group.row("visible", node.isVisible());
}

void inspectObject(const Properties& into, const host::Object& object, const host::System& system) {
    const auto [classname, basename] = object.classNames();
    into.row("classname", classname);
    if (!basename.empty()) into.row("basename", basename);
    into.row("handle", system.handleToString(object.nativeHandle()));
}

// Searches the animations of the stage's actors for this very clip, by address, and gives nothing
// when none holds it. The result is a view and not a copy, so it must be used before those
// animations change.
std::string_view animationUri(const host::Animation& clip, Stage& stage) {
    for (const auto& [actorName, actor] : stage.factory().helpers().actors) {
        if (!actor) continue;
        for (const auto& [name, animation] : actor->animation) {
            if (animation.clip.get() == &clip) return animation.uri;
        }
    }
    return {};
}

}  // namespace

void inspect(const Properties& into, const host::Object& object, Stage& stage) {
    // A clip does not bring its uri along, so it is looked up here. The return keeps animations
    // out of the views below.
    if (const auto* clip = as<host::Animation>(object)) return inspect(into, *clip, animationUri(*clip, stage));

    const auto owner = stage.factory().ownerOf(object);
    if (const auto* light = as<host::Light>(object)) inspectLight(into.group("Light", Expanded), light->inspect());
    if (const auto* actor = as<host::Actor>(object)) inspectActor(into.group("Actor", Expanded), *actor, owner);
    if (const auto* node = as<host::Transform>(object)) inspectTransform(into, *node, owner);
    inspectObject(into.group("Object", Expanded), object, stage.host().system());
}

void inspect(const Properties& into, const host::Animation& animation, std::string_view uri) {
    if (!into.isVisible()) return;
    into.row("anim", uri);
    into.row("frame", animation.getFrame());
    into.row("clipStart", animation.getStartFrame());
    into.row("clipEnd", animation.getStopFrame());
    into.row("clipLength", animation.getNumFrames());
    into.row("framesPerSec", animation.getFramesPerSecond());
    into.row("time", animation.getTime());
    into.row("duration", animation.getDuration());
    into.row("progress", animation.getProgress());
    into.row("rate", animation.getRate());
    into.row("blend", animation.getWeight());
    // The pause is asked about only while the animation plays, so a stopped one is "inactive" even
    // if it is also paused.
    into.row("state", !animation.isPlaying() ? "inactive" : animation.isPaused() ? "paused" : "playing");
    into.row("looping", animation.isLooping());
    into.row("interpolated", animation.isInterpolated());
}

// Works in two passes: the first drops namespaces, the second drops later path parts.
// "rig:head|rig:neck" becomes "head|neck" and then "head".
std::string shortBoneName(std::string_view name) {
    std::string path;
    std::size_t run = 0;
    for (const char c : name) {
        if (c == ':' && run > 0) {
            // Takes back the run of letters and digits just before the colon, and leaves out the
            // colon too. Other characters end a run, so "a_b:c" gives "a_c". A colon with no run
            // before it is kept.
            path.resize(path.size() - run);
        } else {
            path += c;
        }
        run = isLetterOrDigit(c) ? run + 1 : 0;
    }

    std::string first;
    for (auto next = path.begin(); next != path.end();) {
        const char c = *next++;
        // A bar goes together with the letters and digits that follow it, up to the next other
        // character: "a|b_c" gives "a_c".
        const auto runEnd = c == '|' ? std::find_if_not(next, path.end(), isLetterOrDigit) : next;
        // The two are equal for an ordinary character and for a bar with no run after it, and both
        // are kept: "a||b" gives "a|".
        if (runEnd == next) first += c;
        next = runEnd;
    }
    return first;
}

}  // namespace storyrt
