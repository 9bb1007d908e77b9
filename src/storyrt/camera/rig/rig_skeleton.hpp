#pragma once

#include "storyrt/camera/rig/rig_settings.hpp"
#include "storyrt/stage/story_object.hpp"

namespace storyrt {

/// The bones through which the authored camera animation reaches the rig.
class RigSkeleton {
public:
    explicit RigSkeleton(const StoryObject& object) : object_(object) {}

    /// Looks the bones up, and hides the boom's end.
    void start(const RigDef& def);

    /// In world space. Without that bone, the pose of the rig's object.
    SRT boomOrigin() const;
    /// 0 without an end bone.
    double boomLength() const;
    /// What the FOV bone animates, and `fallback` for what it leaves at 0. Empty without that bone.
    std::optional<host::Perspective> perspective(const host::Perspective& fallback) const;

private:
    const StoryObject& object_;
    int boomOriginBone_ = host::noBone;
    int boomEndBone_ = host::noBone;
    int fovBone_ = host::noBone;
};

struct RootBone {
    SRT world;
    int index = host::noBone;
    std::string path;
    Handle<StoryObject> object;
};

/// The bone "NAME|RootNode" of the story object NAME; empty when there is no such actor or bone.
std::optional<RootBone> getActorRootBoneSRT(const Stage& stage, std::string_view name);

}  // namespace storyrt
