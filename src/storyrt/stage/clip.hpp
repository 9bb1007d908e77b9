#pragma once

#include "storyrt/foundation/definition.hpp"
#include "storyrt/host/texture_animation_manager.hpp"

namespace storyrt {

/// What a state plays on an object: an actor's animation or a flipbook. The engine may have destroyed either.
class Clip {
public:
    explicit Clip(Handle<host::Animation> animation) : animation_(std::move(animation)) {}

    /// Inserts the flipbook that an entry of a definition's `flipbook` describes. Empty when the engine makes none.
    static std::optional<Clip> addFlipbook(host::TextureAnimationManager& manager, std::string_view stateName,
                                           const Definition& entry);

    const Handle<host::Animation>& animation() const { return animation_; }

    void play() const;
    void destroy() const;

private:
    Handle<host::Animation> animation_;
    host::TextureAnimationManager* manager_ = nullptr;  ///< Only for a flipbook.
    int flipbookId_ = 0;
    int animationId_ = 0;
};

}  // namespace storyrt
