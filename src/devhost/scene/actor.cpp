/*
 * Poses a model's bones from their rest poses and the actor's clips, and makes those clips,
 * flipbooks and materials. `getBoneLocal` asks `animationOf` for the clip in charge of a bone;
 * `bonePose` chains the local poses up to the root, and `getBoneWorld` and `bodyAt` place the
 * result in the world. Bone indices may come from outside, so they pass `hasBone` before they
 * reach an array.
 */
#include "devhost/scene/actor.hpp"

#include <algorithm>

#include "devhost/scene/scene.hpp"

namespace devhost {

Actor::Actor(Scene& scene, SceneContext& shared, std::string_view name, std::string_view modelUri)
    : NodeOf(scene, shared, name),
      modelUri_(modelUri),
      model_(shared.assets.model(modelUri)),
      hiddenBones_(model_.bones.size()) {}

Handle<host::Animation> Actor::addAnimation(std::string_view name, const host::ClipRange& clip) {
    Animation* animation = makeClip(name, clip);
    if (animation) animations_.add(*animation);
    return animation;
}

Handle<host::Animation> Actor::addFlipbook(std::string_view name, const host::MaterialFlipbook& flipbook) {
    Animation* animation = makeClip(name, flipbook.clip);
    // Kept apart from `animations_`, so a flipbook poses no bone. The same name replaces the
    // earlier entry.
    if (animation) flipbooks_[std::string(name)] = {animation, flipbook.material, flipbook.inputs};
    return animation;
}

Handle<host::Object> Actor::setMaterial(std::string_view name, const Value& description) {
    if (std::find(model_.materials.begin(), model_.materials.end(), name) == model_.materials.end()) return {};
    Described* material = materials_.named(name);
    if (!material) {
        material = &makePart<Described>(context().objects, name);
        materials_.add(*material);
    }
    material->description = description;
    return material;
}

void Actor::addAttachment(std::string_view bone, host::Transform& attachment) {
    adopt(of(attachment), getBoneIndex(bone));
}

std::vector<std::string> Actor::listTransforms() const {
    std::vector<std::string> paths;
    paths.reserve(model_.bones.size());
    for (const Bone& bone : model_.bones) paths.push_back(bone.path);
    return paths;
}

SRT Actor::getBoneLocal(int bone) const {
    if (!hasBone(bone)) return getLocal();
    const Bone& rest = model_.bones[bone];
    SRT pose = rest.pose;
    // `animationOf` picked the clip because it has this track, so the pointer is not null here.
    if (const Animation* animation = animationOf(rest)) animation->track(rest.path)->apply(animation->getFrame(), pose);
    return pose;
}

SRT Actor::getBoneWorld(int bone) const {
    return hasBone(bone) ? within(getWorld(), bonePose(bone)) : getWorld();
}

double Actor::getCustomAttribute(int bone, std::string_view name) const {
    if (!hasBone(bone)) return 0;
    const Bone& rest = model_.bones[bone];
    if (const Animation* animation = animationOf(rest)) {
        // Only the newest posing clip is asked; without a key there, the model's fixed value
        // counts, and then 0.
        if (const auto keyed = animation->track(rest.path)->attribute(name, animation->getFrame())) return *keyed;
    }
    const auto fixed = rest.attributes.find(name);
    return fixed == rest.attributes.end() ? 0 : fixed->second;
}

void Actor::setBoneVisibility(int bone, bool visible) {
    if (hasBone(bone)) hiddenBones_[bone] = !visible;
}

void Actor::setBoneRadius(double radius) {
    if (context().features.offers(Feature::BoneRadius)) boneRadius_ = radius;
}

std::vector<host::BoneDescription> Actor::inspectSkeleton() const {
    std::vector<host::BoneDescription> bones;
    for (int bone = 0; hasBone(bone); ++bone) {
        bones.push_back({model_.bones[bone].path, isBoneVisible(bone), getBoneWorld(bone)});
    }
    return bones;
}

std::optional<Body> Actor::bodyAt(const SRT& pose) const {
    if (!model_.bounds || !isBoneVisible(model_.boundsBone)) return std::nullopt;
    return Body{*model_.bounds, within(pose, bonePose(model_.boundsBone))};
}

SRT Actor::bonePose(int bone) const {
    SRT pose;
    // Goes from the bone up to its root. For bone 5 under bone 2 under -1 this gives the local
    // pose of 5 placed within that of 2. The parents must end in an index that is no bone, or the
    // loop would not stop.
    for (; hasBone(bone); bone = model_.bones[bone].parent) pose = within(getBoneLocal(bone), pose);
    return pose;
}

const Animation* Actor::animationOf(const Bone& bone) const {
    // `track` is null for a stopped clip, so an older one takes the bone over again.
    return animations_.newest([&bone](const Animation& animation) { return animation.track(bone.path); });
}

Animation* Actor::makeClip(std::string_view name, const host::ClipRange& clip) {
    if (clip.uri.empty()) return nullptr;
    auto& animation = makePart<Animation>(context(), name, clip);
    scene().drive(animation);
    return &animation;
}

ActorRef::ActorRef(Scene& scene, SceneContext& shared, std::string_view name, host::Transform& target)
    : NodeOf(scene, shared, name), target_(&target), actor_(target_.as<Actor>()) {
    // The inner reference has already found its actor, so a chain of references is resolved here
    // in one step.
    if (const auto reference = target_.as<ActorRef>()) actor_ = reference->actor_;
}

}  // namespace devhost
