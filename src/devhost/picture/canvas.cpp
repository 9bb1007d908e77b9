/*
 * Draws shapes and text through SDL's software renderer into a surface in memory. The drawing
 * methods turn units into pixels with `scale_` and draw nothing while the clip rectangle is empty.
 * Lines and triangles are cut at the canvas's sides in floating point and only then rounded to
 * whole pixels; rectangles are rounded and clamped. Pixels are read through `surface`, which first
 * completes what SDL has queued.
 */
#include "devhost/picture/canvas.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "devhost/picture/clipping.hpp"
#include "devhost/picture/glyphs.hpp"

namespace devhost {
namespace {

constexpr double maxLineHeight = 512;

bool finite(const Vector2& point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// Far enough outside any canvas, and near enough for sums of pixels.
int toPixel(double position) {
    // Halves go up on both sides of zero: 2.5 becomes 3, and -2.5 becomes -2.
    return std::clamp(storyrt::toInt(std::floor(position + 0.5)), -Image::maxSide, 2 * Image::maxSide);
}

SDL_Rect toPixels(const Vector2& corner, const Vector2& size) {
    const Vector2 end = corner + size;
    // The sum is finite only if both parts are, so one test covers the corner and the size.
    if (!finite(end)) return {};
    const int x = toPixel(corner.x);
    const int y = toPixel(corner.y);
    return {x, y, std::max(0, toPixel(end.x) - x), std::max(0, toPixel(end.y) - y)};
}

SDL_Color toBytes(const Color& color) {
    const auto byte = [](double part) {
        return static_cast<Uint8>(std::clamp(storyrt::toInt(std::round(part * 255)), 0, 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// One side of the canvas: how far inside it a point lies.
struct Side {
    double operator()(const Vector2& point) const { return point.x * inwards.x + point.y * inwards.y + offset; }

    Vector2 inwards;
    int offset = 0;
};

}  // namespace

struct Canvas::Target {
    Target(sdl::Surface pixels, sdl::Renderer painter) : surface(std::move(pixels)), renderer(std::move(painter)) {}

    /// Sets the colour, and gives the renderer.
    SDL_Renderer* pen(const Color& color) const {
        const SDL_Color bytes = toBytes(color);
        SDL_SetRenderDrawColor(renderer.get(), bytes.r, bytes.g, bytes.b, bytes.a);
        SDL_SetRenderDrawBlendMode(renderer.get(), bytes.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        return renderer.get();
    }

    // Left, top, right and bottom. On a canvas 640 wide, x = 600 lies 40 inside the right side,
    // and x = 700 lies at -60, outside.
    std::array<Side, 4> sides() const {
        return {{{{1, 0}, 0}, {{0, 1}, 0}, {{-1, 0}, surface->w}, {{0, -1}, surface->h}}};
    }

    void glyph(char32_t character, const Vector2& corner, int lineHeight, const SDL_Color& color) {
        // Until the texture is known, a square of the line's height stands for it, so that
        // characters off the canvas need not be rendered.
        SDL_Rect place{toPixel(corner.x), toPixel(corner.y), lineHeight, lineHeight};
        const SDL_Rect whole{0, 0, surface->w, surface->h};
        if (!SDL_HasIntersection(&place, &whole)) return;
        SDL_Texture* texture = glyphs.find(character, lineHeight);
        if (!texture) return;
        SDL_QueryTexture(texture, nullptr, nullptr, &place.w, &place.h);
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        SDL_RenderCopy(renderer.get(), texture, nullptr, &place);
    }

    // The order matters: members are destroyed from the last to the first, so the textures go
    // before their renderer, and the renderer before the surface it draws on.
    sdl::Surface surface;
    sdl::Renderer renderer;
    Glyphs glyphs{*renderer};
    /// The clip rectangle is empty, which SDL would take for none.
    bool blind = false;
};

Result<Canvas> Canvas::create(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > Image::maxSide) {
        return Failure{fmt::format("A picture cannot have {}x{} pixels", width, height)};
    }
    sdl::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    sdl::Renderer renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!renderer) return sdl::failure("Cannot make a picture");
    return Canvas(std::make_unique<Target>(std::move(surface), std::move(renderer)));
}

Canvas::Canvas(std::unique_ptr<Target> target) : target_(std::move(target)) {}
// Defaulted here because `Target` is complete only here. A canvas that was moved from has no
// target, and may only be assigned to or destroyed.
Canvas::Canvas(Canvas&& other) noexcept = default;
Canvas& Canvas::operator=(Canvas&& other) noexcept = default;
Canvas::~Canvas() = default;

Vector2 Canvas::size() const {
    return {target_->surface->w / scale_, target_->surface->h / scale_};
}

// The rectangle becomes pixels at once, so a later `setScale` does not move it. One that is not
// finite counts as empty.
void Canvas::clip(const Vector2& corner, const Vector2& size) {
    const SDL_Rect area = toPixels(corner * scale_, size * scale_);
    target_->blind = SDL_RectEmpty(&area);
    SDL_RenderSetClipRect(target_->renderer.get(), &area);
}

void Canvas::unclip() {
    target_->blind = false;
    SDL_RenderSetClipRect(target_->renderer.get(), nullptr);
}

void Canvas::fillRect(const Vector2& corner, const Vector2& size, const Color& color) {
    const SDL_Rect area = toPixels(corner * scale_, size * scale_);
    if (!target_->blind && !SDL_RectEmpty(&area)) SDL_RenderFillRect(target_->pen(color), &area);
}

void Canvas::strokeRect(const Vector2& corner, const Vector2& size, const Color& color) {
    if (!(size > Vector2{})) return;
    const double pixel = 1 / scale_;
    fillRect(corner, {size.x, pixel}, color);
    fillRect(corner + Vector2{0, size.y - pixel}, {size.x, pixel}, color);
    // The upright bars leave out the corners, which a translucent colour would otherwise cover
    // twice.
    fillRect(corner + Vector2{0, pixel}, {pixel, size.y - 2 * pixel}, color);
    fillRect(corner + Vector2{size.x - pixel, pixel}, {pixel, size.y - 2 * pixel}, color);
}

void Canvas::line(const Vector2& from, const Vector2& to, const Color& color) {
    if (target_->blind) return;
    Vector2 a = from * scale_;
    Vector2 b = to * scale_;
    // Cut before rounding: `toPixel` limits x and y separately, which would change the slope of a
    // line to a far point.
    for (const Side& side : target_->sides()) {
        if (!clipSegment(a, b, side)) return;
    }
    SDL_RenderDrawLine(target_->pen(color), toPixel(a.x), toPixel(a.y), toPixel(b.x), toPixel(b.y));
}

void Canvas::fillTriangle(const Vector2& a, const Vector2& b, const Vector2& c, const Color& color) {
    if (target_->blind) return;
    Polygon<Vector2> shape{{a * scale_, b * scale_, c * scale_}, 3};
    // Each side adds at most one corner to a convex shape, so a triangle ends with at most 7,
    // within the polygon's room for 8.
    for (const Side& side : target_->sides()) shape = shape.clipped(side);

    const auto vertex = [&](std::size_t index) {
        const Vector2& corner = shape.corners[index];
        return SDL_Vertex{{static_cast<float>(toPixel(corner.x)), static_cast<float>(toPixel(corner.y))},
                          toBytes(color)};
    };
    for (std::size_t index = 2; index < shape.size; ++index) {
        const std::array vertices{vertex(0), vertex(index - 1), vertex(index)};
        SDL_RenderGeometry(target_->pen(color), nullptr, vertices.data(), 3, nullptr, 0);
    }
}

void Canvas::text(const Vector2& corner, std::string_view text, const Font& font, const Color& color) {
    const Font scaled{font.lineHeight * scale_};
    const Vector2 start = corner * scale_;
    // The range is tested by negation, so that a line height that is not a number is refused too.
    if (target_->blind || !finite(start) || !(scaled.lineHeight >= 1 && scaled.lineHeight <= maxLineHeight)) return;

    for (Vector2 cursor = start; !text.empty();) {
        const char32_t character = takeCharacter(text);
        if (character > ' ') target_->glyph(character, cursor, toPixel(scaled.lineHeight), toBytes(color));
        // The cursor keeps its fraction, so rounding does not add up: from 0, at a line height of
        // 15, the characters start at 0, 8, 15 and 23.
        cursor.x += scaled.advance();
        if (character == '\n') cursor = {start.x, cursor.y + scaled.lineHeight};
    }
}

Image Canvas::image() {
    const SDL_Surface& source = surface();
    Image image{source.w, source.h, std::vector<Image::Pixel>(static_cast<std::size_t>(source.w) * source.h)};
    SDL_ConvertPixels(source.w, source.h, source.format->format, source.pixels, source.pitch, SDL_PIXELFORMAT_RGB24,
                      image.pixels.data(), source.w * static_cast<int>(sizeof(Image::Pixel)));
    return image;
}

SDL_Surface& Canvas::surface() {
    SDL_RenderFlush(target_->renderer.get());
    return *target_->surface;
}

}  // namespace devhost
