#pragma once

#include <map>

#include <SDL_ttf.h>

#include "devhost/picture/sdl.hpp"

namespace devhost {

/// White pictures of characters, each rendered once. The typeface is loaded when the first one is asked for.
class Glyphs {
public:
    explicit Glyphs(SDL_Renderer& renderer);
    ~Glyphs();
    Glyphs(const Glyphs&) = delete;
    Glyphs& operator=(const Glyphs&) = delete;

    /// Null when there is none. It lasts until the next call.
    SDL_Texture* find(char32_t character, int lineHeight);

private:
    sdl::Texture render(char32_t character, int lineHeight);

    SDL_Renderer& renderer_;
    bool started_;
    sdl::Owner<TTF_Font, TTF_CloseFont> typeface_;
    std::map<std::pair<char32_t, int>, sdl::Texture> textures_;
};

}  // namespace devhost
