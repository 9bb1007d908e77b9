/*
 * Turns time into frames of a motion clip and lends out the clip's keys while it poses. An
 * `Animation` moves a playhead in seconds, and `getFrame` converts that to a frame. Playhead
 * changes touch the context, so that cached world poses are worked out anew. The manager moves its
 * clips from either `updateFlipbooks` or `endFrame`, as the engine's features decide, so a frame
 * that calls both moves them once.
 */
#include "devhost/scene/animation.hpp"

#include <algorithm>

namespace devhost {
namespace {

// `finiteOrZero` goes first because `std::clamp` cannot bound a NaN.
double saneFrame(double frame) {
    return std::clamp(finiteOrZero(frame), 0.0, 1e9);
}

}  // namespace

// The last frame is never before the first, so there is at least one frame and `progress` does not
// divide by zero. Start 10 and stop 39 make 30 frames. `clip_` must be set first, as the later
// members read it.
Animation::Animation(SceneContext& context, std::string_view name, host::ClipRange clip)
    : Owned(context.objects, name),
      context_(context),
      clip_(std::move(clip)),
      motion_(context.assets.motion(clip_.uri)),
      firstFrame_(saneFrame(clip_.startFrame)),
      lastFrame_(std::max(firstFrame_, saneFrame(clip_.stopFrame < 0 ? motion_.frames - 1 : clip_.stopFrame))),
      playhead_{.length = (lastFrame_ - firstFrame_ + 1) / Motion::framesPerSecond, .looping = clip_.looping} {}

void Animation::play() {
    // With loops counted, a clip that is no longer playing starts over; otherwise it goes on from
    // where the playhead stands.
    if (!playhead_.playing() && playhead_.loops > 0) stop();
    playhead_.state = PlayState::Playing;
    posing_ = true;
    context_.touch();
}

void Animation::stop() {
    playhead_.state = PlayState::Stopped;
    playhead_.position = 0;
    playhead_.loops = 0;
    posing_ = false;
    context_.touch();
}

void Animation::setProgress(double progress) {
    playhead_.seek(std::clamp(progress, 0.0, 1.0) * playhead_.length);
    posing_ = true;
    context_.touch();
}

double Animation::getFrame() const {
    // The length includes the last frame's own time: at the end of frames 10 to 39 the sum is 40,
    // which is cut to 39.
    return std::min(firstFrame_ + playhead_.position * Motion::framesPerSecond, lastFrame_);
}

std::optional<double> Animation::getSourceFrameOffset() const {
    if (!context_.features.offers(Feature::SourceFrameOffset)) return std::nullopt;
    return motion_.sourceFrameOffset;
}

void Animation::advance(double seconds) {
    if (paused_ || !playhead_.playing()) return;
    playhead_.advance(seconds);
    context_.touch();
}

const Track* Animation::track(std::string_view bonePath) const {
    const auto found = motion_.tracks.find(bonePath);
    return posing_ && found != motion_.tracks.end() ? &found->second : nullptr;
}

host::InsertedFlipbook TextureAnimationManager::insertFlipbook(std::string_view name, const host::ClipRange& clip) {
    if (clip.uri.empty()) return {};
    auto& animation = context_.objects.make<Animation>(context_, name, clip);
    flipbooks_[++lastId_] = &animation;
    return {.flipbookId = lastId_, .animationId = lastId_, .animation = &animation};
}

void TextureAnimationManager::playFlipbook(int flipbookId, int /*animationId*/, bool paused) {
    const auto found = flipbooks_.find(flipbookId);
    if (found == flipbooks_.end() || !found->second) return;
    found->second->play();
    found->second->setPaused(paused);
}

void TextureAnimationManager::removeFlipbook(int flipbookId, host::Animation& animation) {
    flipbooks_.erase(flipbookId);
    animation.destroy();
}

void TextureAnimationManager::updateFlipbooks() {
    if (context_.features.offers(Feature::FlipbookUpdate)) advance();
}

void TextureAnimationManager::endFrame() {
    if (!context_.features.offers(Feature::FlipbookUpdate)) advance();
}

void TextureAnimationManager::clear() {
    // The member is emptied before anything is destroyed, so a change to it cannot disturb this
    // loop.
    for (const auto& [id, animation] : std::exchange(flipbooks_, {})) {
        if (animation) animation->destroy();
    }
}

void TextureAnimationManager::advance() {
    // Empty handles go first, since the loop below does not check for them.
    std::erase_if(flipbooks_, [](const auto& entry) { return !entry.second; });
    for (const auto& [id, animation] : flipbooks_) animation->advance(context_.time.dt());
}

}  // namespace devhost
