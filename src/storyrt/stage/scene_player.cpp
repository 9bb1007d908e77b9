/*
 * Presents one state by collecting its objects and choosing a clip or a video for them. The first
 * play gathers and later ones reuse the result, while the other controls reach just the clips
 * whose animation still exists. Holds are counted on the objects themselves, which is how players
 * of different states share them. A player is finished after destroy: gathered_ stays set, so
 * another play would gather nothing.
 */
#include "storyrt/stage/scene_player.hpp"

#include <algorithm>
#include <set>

#include "storyrt/stage/readers.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {
namespace {

bool isShorter(const host::Animation* a, const host::Animation* b) {
    return a->getDuration() < b->getDuration();
}

}  // namespace

void ScenePlayer::play() {
    if (!std::exchange(gathered_, true)) gather();
    for (const auto& clip : clips_) clip.play();
    playVideo();
}

void ScenePlayer::gather() {
    std::set<std::string_view> seen;
    for (const auto& name : state_.def().active) {
        // A name listed twice would otherwise be held twice and get two clips.
        if (!seen.insert(name).second) continue;
        const auto object = stage_.findOrCreate(name);
        if (!object) continue;
        hold(object);
        if (object->def().value()["type"] == "Actor") {
            // Attachments are held here but given no clip, and find creates none that are missing.
            for (const auto& entry : object->def()["attachments"].entries()) hold(stage_.find(entry["name"].text("")));
        }
        chooseClip(*object);
    }
    // Has to follow the loop, as it reaches only clips that are already chosen.
    setMaxLoopCount(state_.def().loopcount.value_or(0));
}

void ScenePlayer::hold(const Handle<StoryObject>& object) {
    if (!object) return;
    // An object may arrive twice, as active and as an attachment; each ref gets its own entry,
    // which destroy matches with one unref.
    object->ref();
    objects_.push_back(object);
}

void ScenePlayer::chooseClip(StoryObject& object) {
    const auto& stateName = state_.name();
    // An actor's animation for the state wins over a flipbook, and a flipbook over a video.
    if (const auto entry = object.def()["animation"][stateName]; entry && object.actor()) {
        if (auto animation = object.actor()->addAnimation(stateName, readClipRange(entry))) {
            clips_.emplace_back(std::move(animation));
        }
    } else if (const auto flipbook = object.def()["flipbook"][stateName]) {
        if (auto clip = Clip::addFlipbook(stage_.host().textureAnimationManager(), stateName, flipbook)) {
            clips_.push_back(std::move(*clip));
        } else {
            stage_.log().error("Flipbook animation failed: " + stateName);
        }
    } else if (auto* video = dynamic_cast<VideoObject*>(&object)) {
        // With several videos, the last one found is played.
        video_ = video;
    }
}

void ScenePlayer::playVideo() const {
    if (video_) video_->playFrom(state_.localTime(), state_.def().looping);
}

void ScenePlayer::sync(double progress) {
    for (auto* animation : animations()) animation->setProgress(progress);
    playVideo();
}

void ScenePlayer::setMaxLoopCount(double count) {
    for (auto* animation : animations()) animation->setMaxLoopCount(count);
}

void ScenePlayer::stop() {
    for (auto* animation : animations()) animation->stop();
}

void ScenePlayer::pause() {
    for (auto* animation : animations()) animation->setPaused(true);
}

void ScenePlayer::resume() {
    for (auto* animation : animations()) animation->setPaused(false);
}

void ScenePlayer::destroy() {
    // The lists are emptied before their contents are destroyed, so a second call finds nothing to
    // do.
    for (const auto& clip : std::exchange(clips_, {})) clip.destroy();
    for (const auto& object : std::exchange(objects_, {})) {
        // Destruction goes by name, and a newer object may have taken that name; the comparison
        // keeps the newcomer alive.
        if (object && object->unref() && stage_.find(object->name()) == object) stage_.destroy(object->name());
    }
}

double ScenePlayer::maxDuration() const {
    const auto all = animations();
    // The maximum of an empty range is undefined, hence the test.
    return all.empty() ? 0 : std::ranges::max(all, isShorter)->getDuration();
}

double ScenePlayer::minDuration() const {
    const auto all = animations();
    return all.empty() ? 0 : std::ranges::min(all, isShorter)->getDuration();
}

double ScenePlayer::getLocalFrame() const {
    const auto all = animations();
    return all.empty() ? 0 : all.front()->getFrame();
}

double ScenePlayer::getSourceFrame() const {
    const auto all = animations();
    const auto offset = all.empty() ? std::nullopt : all.front()->getSourceFrameOffset();
    // Frame 10 with a source offset of 101 gives 110.
    return offset ? all.front()->getFrame() + *offset - 1 : 0;
}

std::vector<host::Animation*> ScenePlayer::animations() const {
    std::vector<host::Animation*> alive;
    for (const auto& clip : clips_) {
        // Skipping dead animations means that the front of the list may belong to a later clip
        // than the first.
        if (clip.animation()) alive.push_back(clip.animation().get());
    }
    return alive;
}

}  // namespace storyrt
