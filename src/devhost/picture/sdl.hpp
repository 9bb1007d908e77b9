/*
 * Ties SDL objects to unique pointers that release them, and words SDL's errors as failures.
 */
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "devhost/names.hpp"

namespace devhost::sdl {

// The function is part of the type, so the releaser itself holds no state.
template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        release(object);
    }
};

template <class T, auto release>
using Owner = std::unique_ptr<T, Releaser<release>>;

using Renderer = Owner<SDL_Renderer, SDL_DestroyRenderer>;
using Surface = Owner<SDL_Surface, SDL_FreeSurface>;
using Texture = Owner<SDL_Texture, SDL_DestroyTexture>;

/// With SDL's own account of the last error.
inline Failure failure(const std::string& what) {
    return {what + ": " + SDL_GetError()};
}

}  // namespace devhost::sdl
