/*
 * Declares the engine's interface for flipbooks: inserting a clip yields two ids and an animation
 * handle, from which later calls to play or remove it take their arguments.
 */
#pragma once

#include "storyrt/host/animation.hpp"

namespace storyrt::host {

struct InsertedFlipbook {
    int flipbookId = 0;
    int animationId = 0;
    Handle<Animation> animation;  ///< Empty when the insertion failed.
};

class TextureAnimationManager {
public:
    virtual ~TextureAnimationManager() = default;

    virtual InsertedFlipbook insertFlipbook(std::string_view name, const ClipRange& clip) = 0;
    virtual void playFlipbook(int flipbookId, int animationId, bool paused) = 0;
    virtual void removeFlipbook(int flipbookId, Animation& animation) = 0;
    // Does nothing unless an engine overrides it.
    virtual void updateFlipbooks() {}
};

}  // namespace storyrt::host
