/*
 * Maintains the links between nodes and works out world poses and visibility on demand. Only the
 * child stores a link; the parent just counts its children. A cached pose holds while its revision
 * equals the context's, and refresh() recomputes whatever is out of date from the topmost such
 * ancestor down.
 */
#include "devhost/scene/node.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "devhost/scene/scene.hpp"

namespace devhost {

Vector3 Body::corner(int index) const {
    const auto& [min, max] = bounds;
    // Index 5 is binary 101, so it takes max.x, min.y and max.z, which the pose then carries into
    // the world.
    return pose.transformPoint({index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z});
}

SRT within(const SRT& parent, const SRT& local) {
    // Lengths multiply in a quaternion product, so a parent rotation that is not of unit length
    // would otherwise pass its length on to the result.
    const SRT frame{parent.position, parent.rotation.normalized(), parent.scale};
    return {frame.transformPoint(local.position), frame.rotation * local.rotation, frame.scale * local.scale};
}

Node::Node(Scene& owner, SceneContext& shared, host::Transform& transform)
    : scene_(owner), context_(shared), transform_(transform), serial_(owner.nextSerial()) {
    ++scene_.hierarchyRevision_;
}

bool Node::shown() const {
    refresh();
    return shown_;
}

void Node::adopt(Node& child, int bone) {
    // Tested before anything changes, so a refused child keeps its old parent. Past this point
    // leaveParent() also marks poses and the hierarchy as changed, which is why adopt() does
    // neither itself.
    if (descendsFrom(child)) {
        context_.log.warning(fmt::format("\"{}\" cannot become a child of \"{}\": it would be its own ancestor",
                                         child.transform_.getName(), transform_.getName()));
        return;
    }
    child.leaveParent();
    child.parentHandle_ = &transform_;
    child.parent_ = this;
    child.bone_ = bone;
    ++childCount_;
}

void Node::disown(Node& child) {
    if (child.parent() == this) child.leaveParent();
}

bool Node::descendsFrom(const Node& other) const {
    // A node without children can only be found above itself, which saves the walk.
    if (other.childCount_ == 0) return &other == this;
    const Node* node = this;
    while (node && node != &other) node = node->parent();
    return node != nullptr;
}

void Node::leaveParent() {
    // Must come before the handle is cleared, because parent() reads the handle. parent_ and bone_
    // may stay behind: with an empty handle they are not used.
    if (Node* former = parent()) --former->childCount_;
    parentHandle_ = {};
    context_.touch();
    ++scene_.hierarchyRevision_;
}

void Node::refresh() const {
    std::vector<const Node*>& stale = context_.lineage;
    // Climbs until a node is current, since its ancestors are then current too. For a stale chain
    // A > B > C it pushes C, B, A and the loop below pops A, B, C, so each parent is ready before
    // its child.
    for (const Node* node = this; node && node->revision_ != context_.revision; node = node->parent()) {
        stale.push_back(node);
    }
    for (; !stale.empty(); stale.pop_back()) {
        const Node& node = *stale.back();
        node.revision_ = context_.revision;
        node.world_ = node.local_;
        node.shown_ = node.visible_ && node.active_;
        if (const Node* above = node.parent()) {
            // The bone's pose is relative to the parent, so it has to be applied before the
            // parent's world pose.
            if (node.bone_ != host::noBone) node.world_ = within(above->bonePose(node.bone_), node.world_);
            node.world_ = within(above->world_, node.world_);
            node.shown_ = node.shown_ && above->shown_;
        }
    }
}

Bounds Node::worldBounds() const {
    const Body box = body().value_or(Body{.pose = transform_.getWorld()});
    // Starts from a real corner, not from zero, which would stretch the box to the origin.
    Bounds bounds{box.corner(0), box.corner(0)};
    auto& [min, max] = bounds;
    for (int index = 1; index < 8; ++index) {
        const Vector3 corner = box.corner(index);
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y), std::min(min.z, corner.z)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y), std::max(max.z, corner.z)};
    }
    return bounds;
}

bool Node::isEngineComponent(std::string_view type) {
    // The one that drives script components, a progress spinner, and one that makes an object follow a controller.
    constexpr std::array<std::string_view, 3> types{host::hookComponent, "KxSpinner", "KxMotionController"};
    return std::ranges::find(types, type) != types.end();
}

void Node::install(std::string_view type, const Handle<host::ComponentHooks>& hooks) {
    components_.emplace_back(type);
    if (type != host::hookComponent) return;
    hooks_ = hooks;
    // A second hook component replaces the hooks, but the node joins the scene's list once, so its
    // hooks run once a pass.
    if (!std::exchange(driven_, true)) scene_.drive(*this);
}

void Node::call(void (host::ComponentHooks::*hook)()) {
    try {
        if (host::ComponentHooks* hooks = hooks_.get()) (hooks->*hook)();
    } catch (const std::exception& error) {
        context_.log.error(fmt::format("A component of \"{}\" failed: {}", transform_.getName(), error.what()));
    }
}

void Node::leaveScene() {
    // Runs while the node still has its parent, so the hook can look at its place in the
    // hierarchy.
    call(&host::ComponentHooks::onDestroy);
    leaveParent();
}

}  // namespace devhost
