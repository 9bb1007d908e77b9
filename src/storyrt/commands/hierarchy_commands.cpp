/*
 * Registers commands that change how scene nodes hang together and how they are posed. Nodes are
 * looked up by name at each call, and a missing target, parent or reference node ends the command
 * quietly. Attaching and detaching can keep the target where it is in the world; for this they
 * rewrite its local pose before they touch the parent link. Rotating the world moves no links: it
 * gives a set of active objects the local pose of one reference node, with a new yaw.
 */
#include "storyrt/camera/rig/camera_rig_controller.hpp"
#include "storyrt/commands/families.hpp"
#include "storyrt/fsm/fsm.hpp"
#include "storyrt/math/scalar.hpp"
#include "storyrt/stage/nodes.hpp"

namespace storyrt {
namespace {

using namespace parameters;

/// The local pose that gives `world` under a parent at `parent`. An axis that the parent flattens is left as it is.
SRT relativeTo(const SRT& parent, const SRT& world) {
    // For a scale of 0 the factor is 1, since a division would give infinity and spoil both
    // position and scale.
    const auto reciprocal = [](double scale) { return scale == 0 ? 1 : 1 / scale; };
    const Vector3 unscale{reciprocal(parent.scale.x), reciprocal(parent.scale.y), reciprocal(parent.scale.z)};
    const auto unturn = parent.rotation.normalized().inverse();
    // Undoes the parent's move, then its turn, then its scale; another order gives another
    // position. For an unturned parent at x = 10 with scale 2, a world x of 16 becomes (16 - 10) /
    // 2 = 3.
    return {.position = (world.position - parent.position).rotateBy(unturn) * unscale,
            .rotation = unturn * world.rotation,
            .scale = world.scale * unscale};
}

// Walks from the node towards the root. The walk starts at the node itself, so a node counts as
// within itself; running past the root leaves an empty handle and gives false.
bool isWithin(Handle<host::Transform> node, const Handle<host::Transform>& ancestor) {
    while (node && node != ancestor) node = node->getParent();
    return node.alive();
}

/// The engine walks up to the root for every pose.
bool liesTooDeep(Handle<host::Transform> node) {
    // The node is still alive after the loop if it has 256 ancestors or more; one with 255 passes.
    constexpr int maxDepth = 256;
    for (int depth = 0; node && depth < maxDepth; ++depth) node = node->getParent();
    return node.alive();
}

void attach(Stage& stage, const Call& call) {
    const auto target = findNode(stage, call.text(0));
    const auto parent = findNode(stage, call.text(1));
    if (!target || !parent) return;
    // Must come before `isWithin`, whose walk has no limit of its own. After this test that walk
    // visits at most 256 nodes.
    if (liesTooDeep(parent)) return call.warn("the parent has too many ancestors");
    // Such a link would close a ring of parents, and a walk to the root would never end.
    if (isWithin(parent, target)) return call.warn("an object cannot be attached to itself or to its own descendant");

    // Has to happen before `addChild`, because the world pose must be read while the target still
    // hangs under its former parent.
    if (call.text(2) == "On") target->setLocal(relativeTo(parent->getWorld(), target->getWorld()));
    parent->addChild(*target);
}

void detach(Stage& stage, const Call& call) {
    const auto target = findNode(stage, call.text(0));
    const auto parent = target ? target->getParent() : nullptr;
    if (!parent) return;

    // Without a parent the local pose is the world pose, so the world pose is stored as local
    // while the parent still contributes to it.
    if (call.text(1) == "On") target->setLocal(target->getWorld());
    parent->removeChild(*target);
}

/// The active objects of the calling state, or of the current state of each machine whose name occurs in `graphs`.
std::vector<std::string> activeObjects(Stage& stage, const Call& call, std::string_view graphs) {
    if (graphs.empty()) return call.state().def().active;

    std::vector<std::string> names;
    for (const auto& machine : stage.machines().list()) {
        const auto* state = machine->currstate();
        // The name is searched as a piece of the whole text: "Doors, Lamp" selects the machine
        // "Lamp" and also one called "Door".
        if (!state || graphs.find(machine->name()) == std::string_view::npos) continue;
        names.insert(names.end(), state->def().active.begin(), state->def().active.end());
    }
    return names;
}

// The yaw to add to the given angle, in radians: the camera's, its negative, or 0 for any other
// mode or when there is no rig.
double cameraYaw(Story& story, std::string_view mode) {
    const auto& rig = story.cameras().maincamerarigcontroller;
    if (rig && mode == "AddCameraYaw") return rig->orientation().getYaw();
    if (rig && mode == "SubtractCameraYaw") return -rig->orientation().getYaw();
    return 0;
}

void rotateWorld(Story& story, const Call& call) {
    const auto reference = findNode(story, call.text(0));
    if (!reference) return;

    // Position and scale are taken from the reference node, and only the rotation is replaced. An
    // angle of 90 with the camera mode "Off" gives a turn of about 1.571 radians around the up
    // axis.
    auto pose = reference->getLocal();
    pose.rotation =
        Quaternion::fromAxisAngle(Vector3::up, math::radians(call.number(2)) + cameraYaw(story, call.text(3)));
    for (const auto& name : activeObjects(story, call, call.text(1))) {
        const auto node = findNode(story, name);
        // The reference node and the camera rig keep their own poses. An object named by several
        // states is simply set to the same pose again.
        if (node && name != call.text(0) && name != "MainCameraRig") node->setLocal(pose);
    }
}

}  // namespace

void addHierarchyCommands(Commands& commands, Story& story) {
    // Shared by two commands but at different positions: index 2 in `attach`, index 1 in `detach`.
    // Both handlers compare it with the literal "On".
    const auto preserve = text("Preserve World Transformation").byDefault("Off").choices("Off|On");

    commands.add("attach", {.label = "Attach", .category = Category::Story},
                 {text("Target").required(), text("Parent").required(), preserve},
                 [&story](const Call& call) { attach(story, call); });
    commands.add("detach", {.label = "Detach", .category = Category::Story}, {text("Target").required(), preserve},
                 [&story](const Call& call) { detach(story, call); });
    commands.add("rotateWorld", experimental("Rotate World", Category::Util),
                 {text("Parent Actor", "The name of the actor to parent objects to").required(),
                  text("Story Graphs", "Names of story graphs to have their objects rotated"),
                  number("Yaw Angle", 0, "Yaw angle in degrees").required(),
                  choice("Use Camera Yaw", "Off|AddCameraYaw|SubtractCameraYaw", "Off", "Whether to use camrea yaw")},
                 [&story](const Call& call) { rotateWorld(story, call); });
}

}  // namespace storyrt
