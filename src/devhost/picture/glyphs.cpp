/*
 * Renders characters with SDL_ttf and keeps the textures by character and line height. `find`
 * turns to `render` only for a pair it does not hold, and one typeface is resized to whichever
 * height is wanted.
 */
#include "devhost/picture/glyphs.hpp"

#include <algorithm>

namespace devhost {
namespace {

constexpr std::size_t maxTextures = 2000;

/// The size at which the typeface's characters are half as wide as the line is high.
int pointSize(int lineHeight) {
    // Five sixths, rounded to the nearest: 14 gives 73 / 6 = 12.
    return std::max(1, (lineHeight * 5 + 3) / 6);
}

}  // namespace

Glyphs::Glyphs(SDL_Renderer& renderer) : renderer_(renderer), started_(TTF_Init() == 0) {}

Glyphs::~Glyphs() {
    // The typeface must be closed before the library shuts down.
    typeface_.reset();
    if (started_) TTF_Quit();
}

SDL_Texture* Glyphs::find(char32_t character, int lineHeight) {
    if (textures_.size() >= maxTextures) textures_.clear();
    const auto [entry, added] = textures_.try_emplace({character, lineHeight});
    // A failed render is kept as null too, and is not tried again until the cache is emptied.
    if (added) entry->second = render(character, lineHeight);
    return entry->second.get();
}

sdl::Texture Glyphs::render(char32_t character, int lineHeight) {
    if (!typeface_) typeface_.reset(TTF_OpenFont(STORYRT_TYPEFACE, pointSize(lineHeight)));
    if (!typeface_ || TTF_SetFontSize(typeface_.get(), pointSize(lineHeight)) != 0) return {};
    const sdl::Surface glyph(TTF_RenderGlyph32_Blended(typeface_.get(), character, {255, 255, 255, 255}));
    return sdl::Texture(glyph ? SDL_CreateTextureFromSurface(&renderer_, glyph.get()) : nullptr);
}

}  // namespace devhost
