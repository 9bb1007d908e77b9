#pragma once

#include "devhost/scene/context.hpp"
#include "storyrt/host/actor.hpp"

namespace devhost {

class Scene;

/// A model's box in the world.
struct Body {
    /// Bit 0 of the index picks x, bit 1 y and bit 2 z.
    Vector3 corner(int index) const;

    Bounds bounds;
    SRT pose;
};

/// The pose in the world of something that has the pose `local` within `parent`.
SRT within(const SRT& parent, const SRT& local);

/// A place in the hierarchy: the half of every kind of transform that does not depend on the kind.
class Node {
public:
    Node(Scene& owner, SceneContext& shared, host::Transform& transform);
    virtual ~Node() = default;

    static Node& of(host::Transform& transform) { return dynamic_cast<Node&>(transform); }

    Scene& scene() const { return scene_; }
    /// Visible and active, and its ancestors too.
    bool shown() const;
    /// Empty for what has no geometry.
    virtual std::optional<Body> body() const { return std::nullopt; }
    /// The bone of its parent that it hangs on.
    int parentBone() const { return parent() ? bone_ : host::noBone; }

    std::uint32_t viewFlags() const { return viewFlags_.value_or(0); }
    bool hasViewFlags() const { return viewFlags_.has_value(); }
    const std::vector<std::string>& viewTags() const { return viewTags_; }
    bool renderDebug() const { return renderDebug_; }
    /// The types of its components, in the order in which they were added.
    const std::vector<std::string>& components() const { return components_; }
    /// Whether the engine has components of that type. It keeps any other that it is given, and does nothing with it.
    static bool isEngineComponent(std::string_view type);

protected:
    /// Relative to the node itself.
    virtual SRT bonePose(int /*bone*/) const { return {}; }
    SceneContext& context() const { return context_; }
    void adopt(Node& child, int bone);
    void disown(Node& child);

private:
    template <class>
    friend class NodeOf;
    friend Scene;

    Node* parent() const { return parentHandle_ ? parent_ : nullptr; }
    bool descendsFrom(const Node& other) const;
    void leaveParent();
    /// Brings the cached pose and visibility up to date.
    void refresh() const;
    Bounds worldBounds() const;
    void install(std::string_view type, const Handle<host::ComponentHooks>& hooks);
    /// A hook that throws is logged.
    void call(void (host::ComponentHooks::*hook)());
    void leaveScene();

    Scene& scene_;
    SceneContext& context_;
    host::Transform& transform_;
    std::uint64_t serial_;

    SRT local_;
    Handle<host::Transform> parentHandle_;
    Node* parent_ = nullptr;
    int bone_ = host::noBone;
    int childCount_ = 0;
    bool visible_ = true;
    bool active_ = true;
    bool renderDebug_ = false;
    std::optional<std::uint32_t> viewFlags_;
    std::vector<std::string> viewTags_;
    std::vector<std::string> components_;
    Handle<host::ComponentHooks> hooks_;
    bool driven_ = false;

    mutable SRT world_;
    mutable bool shown_ = true;
    mutable std::uint64_t revision_ = 0;
};

/// Implements `host::Transform` for an interface that derives from it.
template <class Interface>
class NodeOf : public Owned<Interface>, public Node {
public:
    NodeOf(Scene& owner, SceneContext& shared, std::string_view name)
        : Owned<Interface>(shared.objects, name), Node(owner, shared, *this) {}

    SRT getLocal() const final { return local_; }
    void setLocal(const SRT& pose) final { change(local_, pose); }
    SRT getWorld() const final {
        refresh();
        return world_;
    }
    Vector3 getPosition() const final { return local_.position; }
    void setPosition(const Vector3& position) final { change(local_.position, position); }
    Quaternion getRotation() const final { return local_.rotation; }
    void setRotation(const Quaternion& rotation) final { change(local_.rotation, rotation); }
    /// Of its own body, or else the point where it is.
    Bounds getWorldBounds() const final { return worldBounds(); }

    Handle<host::Transform> getParent() const final { return parentHandle_; }
    void addChild(host::Transform& child) final { adopt(of(child), host::noBone); }
    void removeChild(host::Transform& child) final { disown(of(child)); }

    bool isVisible() const final { return visible_; }
    void setVisibility(bool visible) final { change(visible_, visible); }
    bool isActive() const final { return active_; }
    void setActive(bool active) final { change(active_, active); }
    void setViewFlags(std::uint32_t flags) final { viewFlags_ = flags; }
    void addViewTag(std::string_view tag) final { viewTags_.emplace_back(tag); }
    void setRenderDebug(bool enabled) final {
        renderDebug_ = enabled && context_.features.offers(Feature::NodeRenderDebug);
    }

    void addComponent(std::string_view type, const Handle<host::ComponentHooks>& hooks) final { install(type, hooks); }
    bool offersComponent(std::string_view type) const final { return isEngineComponent(type); }

private:
    void release() final { leaveScene(); }

    template <class T>
    void change(T& member, const T& value) {
        if (member != value) context_.touch();
        member = value;
    }
};

using Transform = NodeOf<host::Transform>;

}  // namespace devhost
