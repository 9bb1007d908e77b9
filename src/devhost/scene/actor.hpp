/*
 * Declares the actor, a scene node with a model, bones and clips, and a reference that shows an
 * actor's body elsewhere. Both answer `body` through `bodyAt`, which takes the place as a
 * parameter, so one set of bones and visibility flags serves many places. An actor's `animations_`
 * pose bones; its `flipbooks_` only carry material data beside their clip.
 */
#pragma once

#include "devhost/scene/animation.hpp"
#include "devhost/scene/node.hpp"

namespace devhost {

/// Of several animations that have keys for one bone, the newest poses it.
class Actor final : public NodeOf<host::Actor> {
public:
    struct Flipbook {
        Handle<Animation> animation;
        Value material;
        Value inputs;
    };

    Actor(Scene& scene, SceneContext& shared, std::string_view name, std::string_view modelUri);

    /// Empty for a clip without a URI.
    Handle<host::Animation> addAnimation(std::string_view name, const host::ClipRange& clip) override;
    // Empty for a clip without a URI, and then no entry is made.
    Handle<host::Animation> addFlipbook(std::string_view name, const host::MaterialFlipbook& flipbook) override;
    // Empty for a name that the model does not list. A known name keeps its object and gets the
    // new description.
    Handle<host::Object> setMaterial(std::string_view name, const Value& description) override;

    void addAttachment(std::string_view bone, host::Transform& attachment) override;
    void removeAttachment(host::Transform& attachment) override { disown(of(attachment)); }

    std::vector<std::string> listTransforms() const override;
    int getBoneIndex(std::string_view path) const override { return model_.findBone(path); }
    // An index that is no bone gives the actor's own pose.
    SRT getBoneLocal(int bone) const override;
    SRT getBoneWorld(int bone) const override;
    double getCustomAttribute(int bone, std::string_view name) const override;
    void setBoneVisibility(int bone, bool visible) override;
    // Ignored unless the engine offers `Feature::BoneRadius`.
    void setBoneRadius(double radius) override;
    std::vector<host::BoneDescription> inspectSkeleton() const override;

    std::optional<Body> body() const override { return bodyAt(getWorld()); }
    /// As it would be if the actor had that pose in the world.
    std::optional<Body> bodyAt(const SRT& pose) const;

    const std::string& modelUri() const { return modelUri_; }
    const Roster<Animation>& animations() const { return animations_; }
    const std::map<std::string, Flipbook, std::less<>>& flipbooks() const { return flipbooks_; }
    const Roster<Described>& materials() const { return materials_; }
    // An index that is no bone counts as visible.
    bool isBoneVisible(int bone) const { return !hasBone(bone) || !hiddenBones_[bone]; }
    std::optional<double> boneRadius() const { return boneRadius_; }

private:
    // In the actor's space, with all parents applied.
    SRT bonePose(int bone) const override;
    bool hasBone(int bone) const { return bone >= 0 && bone < std::ssize(model_.bones); }
    const Animation* animationOf(const Bone& bone) const;
    Animation* makeClip(std::string_view name, const host::ClipRange& clip);

    std::string modelUri_;
    const Model& model_;
    // One flag for each bone of `model_`, which must therefore be declared first.
    std::vector<bool> hiddenBones_;
    std::optional<double> boneRadius_;
    Roster<Animation> animations_;
    std::map<std::string, Flipbook, std::less<>> flipbooks_;
    Roster<Described> materials_;
};

/// Shows its target's body at its own place.
class ActorRef final : public Transform {
public:
    ActorRef(Scene& scene, SceneContext& shared, std::string_view name, host::Transform& target);

    std::optional<Body> body() const override { return actor_ ? actor_->bodyAt(getWorld()) : std::nullopt; }
    const Handle<host::Transform>& target() const { return target_; }

private:
    Handle<host::Transform> target_;
    // Empty when the target is neither an actor nor a reference that found one.
    Handle<Actor> actor_;
};

}  // namespace devhost
