/*
 * Reads the authored camera animation from an actor's bones. start looks the bone indices up once,
 * and the other methods of RigSkeleton use them to read the current pose at each call, so it has
 * to run before them. Missing bones and unusable numbers turn into defaults or empty results.
 * getActorRootBoneSRT stands apart and finds the root bone of any named story object.
 */
#include "storyrt/camera/rig/rig_skeleton.hpp"

#include "storyrt/camera/shared/sane.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {

void RigSkeleton::start(const RigDef& def) {
    host::Actor* actor = object_.actor().get();
    // Without an actor the indices stay at `noBone`, and boomLength and perspective give their
    // fallbacks.
    if (!actor) return;

    boomOriginBone_ = actor->getBoneIndex(def.boomOrigin);
    boomEndBone_ = actor->getBoneIndex(def.boomEnd);
    fovBone_ = def.fovBone ? actor->getBoneIndex(*def.fovBone) : host::noBone;
    if (boomEndBone_ != host::noBone) actor->setBoneVisibility(boomEndBone_, false);
}

SRT RigSkeleton::boomOrigin() const {
    SRT pose;
    if (const auto& actor = object_.actor()) {
        pose = actor->getBoneWorld(boomOriginBone_);
    } else if (const auto& node = object_.node()) {
        pose = node->getWorld();
    }
    // Position and rotation are checked separately, so a bad one does not cost the other. The
    // scale is not passed on.
    return {.position = saneOr(pose.position, {}), .rotation = saneOr(pose.rotation, {})};
}

double RigSkeleton::boomLength() const {
    const auto& actor = object_.actor();
    // The end bone lies along negative z in its local frame: a z of -5 is a length of 5.
    return actor && boomEndBone_ != host::noBone ? saneOr(-actor->getBoneLocal(boomEndBone_).position.z, 0.0) : 0;
}

std::optional<host::Perspective> RigSkeleton::perspective(const host::Perspective& fallback) const {
    const auto& actor = object_.actor();
    if (!actor || fovBone_ == host::noBone) return std::nullopt;

    const auto attribute = [&](std::string_view name, double otherwise) {
        const double value = actor->getCustomAttribute(fovBone_, name);
        // An attribute of 0 counts as not animated, and each falls back alone: a `fov` of 0 beside
        // a `znear` of 0.5 replaces only the `fov`.
        return value != 0 && isSane(value) ? value : otherwise;
    };
    return host::Perspective{.fov = attribute("fov", fallback.fov),
                             .znear = attribute("znear", fallback.znear),
                             .zfar = attribute("zfar", fallback.zfar)};
}

std::optional<RootBone> getActorRootBoneSRT(const Stage& stage, std::string_view name) {
    const auto object = stage.find(name);
    if (!object || !object->actor()) return std::nullopt;

    const host::Actor& actor = *object->actor();
    const std::string root = object->name() + "|RootNode";
    // The index is looked up only once a listed path contains the root's name. The result carries
    // that short name as its path, not the longer listed one.
    for (const auto& path : actor.listTransforms()) {
        if (path.find(root) == std::string::npos) continue;
        const int index = actor.getBoneIndex(root);
        return RootBone{.world = actor.getBoneWorld(index), .index = index, .path = root, .object = object};
    }
    return std::nullopt;
}

}  // namespace storyrt
