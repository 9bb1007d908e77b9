/*
 * Plays and destroys an animation, directly or, for a clip from `addFlipbook`, through the texture
 * animation manager and the ids it returned.
 */
#include "storyrt/stage/clip.hpp"

#include "storyrt/stage/readers.hpp"

namespace storyrt {

std::optional<Clip> Clip::addFlipbook(host::TextureAnimationManager& manager, std::string_view stateName,
                                      const Definition& entry) {
    const auto inserted = manager.insertFlipbook(stateName, readClipRange(entry, true));
    if (!inserted.animation) return std::nullopt;
    Clip clip(inserted.animation);
    // This pointer is what makes `play` and `destroy` go by the ids. The clip does not own the
    // manager, which must outlive it.
    clip.manager_ = &manager;
    clip.flipbookId_ = inserted.flipbookId;
    clip.animationId_ = inserted.animationId;
    return clip;
}

void Clip::play() const {
    if (!animation_) return;
    if (manager_) {
        manager_->playFlipbook(flipbookId_, animationId_, false);
    } else {
        animation_->play();
    }
}

void Clip::destroy() const {
    if (!animation_) return;
    if (manager_) {
        manager_->removeFlipbook(flipbookId_, *animation_);
    } else {
        animation_->destroy();
    }
}

}  // namespace storyrt
