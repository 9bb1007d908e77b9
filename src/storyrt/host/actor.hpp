#pragma once

#include <vector>

#include "storyrt/foundation/value.hpp"
#include "storyrt/host/animation.hpp"
#include "storyrt/host/transform.hpp"

namespace storyrt::host {

/// A flipbook that plays on one of an actor's materials. The engine interprets `material` and `inputs`.
struct MaterialFlipbook {
    ClipRange clip;
    Value material;
    Value inputs;
};

struct BoneDescription {
    std::string name;
    bool visibility = true;
    SRT worldTransform;
};

/// The index of a bone that the model lacks. Its poses are the actor's own, and its attributes 0.
inline constexpr int noBone = -1;

/// A model in the scene. A bone's path runs from the bone up to the root, joined by "|".
class Actor : public Transform {
public:
    ClassNames classNames() const override { return {"Actor", Transform::classNames().classname}; }
    /// Empty when the engine makes none.
    virtual Handle<Animation> addAnimation(std::string_view name, const ClipRange& clip) = 0;
    virtual Handle<Animation> addFlipbook(std::string_view name, const MaterialFlipbook& flipbook) = 0;
    /// Empty when the model has no material of that name.
    virtual Handle<Object> setMaterial(std::string_view name, const Value& description) = 0;

    virtual void addAttachment(std::string_view bone, Transform& attachment) = 0;
    virtual void removeAttachment(Transform& attachment) = 0;

    /// The paths of all bones.
    virtual std::vector<std::string> listTransforms() const = 0;
    virtual int getBoneIndex(std::string_view path) const = 0;
    /// Poses and attributes are those of the current animation time.
    virtual SRT getBoneLocal(int bone) const = 0;
    virtual SRT getBoneWorld(int bone) const = 0;
    /// A `CDT_REAL` attribute; 0 when the bone has none of that name.
    virtual double getCustomAttribute(int bone, std::string_view name) const = 0;
    virtual void setBoneVisibility(int bone, bool visible) = 0;
    virtual void setBoneRadius(double /*radius*/) {}

    virtual std::vector<BoneDescription> inspectSkeleton() const = 0;
};

}  // namespace storyrt::host
