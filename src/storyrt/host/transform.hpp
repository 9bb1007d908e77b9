#pragma once

#include <cstdint>
#include <string_view>

#include "storyrt/host/object.hpp"
#include "storyrt/math/bounds.hpp"
#include "storyrt/math/srt.hpp"

namespace storyrt::host {

/// The native component through which the engine drives the runtime's own components.
inline constexpr std::string_view hookComponent = "LComponent";

/// What the engine calls for a transform that carries `hookComponent`: in each frame every transform's update and
/// then every late update, and `onDestroy` while the transform is being destroyed but still alive.
/// A hook may create and destroy any object, its own transform too.
class ComponentHooks : public Tracked {
public:
    virtual void onUpdate() = 0;
    virtual void onLateUpdate() = 0;
    virtual void onDestroy() = 0;

protected:
    virtual ~ComponentHooks() = default;
};

/// A node of the scene graph. Position, translation and rotation are local. Its children outlive it, without a parent.
class Transform : public Object {
public:
    ClassNames classNames() const override { return {"Transform", Object::classNames().classname}; }
    virtual SRT getLocal() const = 0;
    virtual void setLocal(const SRT& pose) = 0;
    virtual SRT getWorld() const = 0;
    virtual Vector3 getPosition() const = 0;
    virtual void setPosition(const Vector3& position) = 0;
    virtual Vector3 getTranslation() const { return getPosition(); }
    virtual void setTranslation(const Vector3& translation) { setPosition(translation); }
    virtual Quaternion getRotation() const = 0;
    virtual void setRotation(const Quaternion& rotation) = 0;
    virtual Bounds getWorldBounds() const = 0;

    virtual Handle<Transform> getParent() const = 0;
    /// Takes the child from its present parent. It keeps its local pose. A cycle is refused.
    virtual void addChild(Transform& child) = 0;
    virtual void removeChild(Transform& child) = 0;

    virtual bool isVisible() const = 0;
    virtual void setVisibility(bool visible) = 0;
    virtual bool isActive() const = 0;
    virtual void setActive(bool active) = 0;
    virtual void setViewFlags(std::uint32_t flags) = 0;
    virtual void addViewTag(std::string_view tag) = 0;
    /// Marks it in the picture, for a developer.
    virtual void setRenderDebug(bool /*enabled*/) {}

    /// Adds one of the engine's components by its type name. Only `hookComponent` takes hooks.
    virtual void addComponent(std::string_view type, const Handle<ComponentHooks>& hooks) = 0;
    /// Whether the engine has components of that type. One that cannot tell says so of every type.
    virtual bool offersComponent(std::string_view /*type*/) const { return true; }
};

}  // namespace storyrt::host
