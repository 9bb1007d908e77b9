#pragma once

#include <memory>

#include "devhost/picture/font.hpp"
#include "devhost/picture/image.hpp"

struct SDL_Surface;

namespace devhost {

/// A picture in memory, to draw on in two dimensions. It needs no display.
///
/// Positions count from the top left, in units of `scale()` pixels. Colours blend by their alpha. Any number is safe:
/// what lies outside is cut off, and what is not finite is not drawn.
class Canvas {
public:
    static Result<Canvas> create(int width, int height);
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    ~Canvas();

    /// In the present units.
    Vector2 size() const;
    double scale() const { return scale_; }
    void setScale(double scale) { scale_ = scale; }
    /// Until the next call or `unclip`, only that rectangle is drawn to.
    void clip(const Vector2& corner, const Vector2& size);
    void unclip();

    void fillRect(const Vector2& corner, const Vector2& size, const Color& color);
    /// A border of one pixel, just inside the rectangle.
    void strokeRect(const Vector2& corner, const Vector2& size, const Color& color);
    void line(const Vector2& from, const Vector2& to, const Color& color);
    void fillTriangle(const Vector2& a, const Vector2& b, const Vector2& c, const Color& color);
    /// It fills `font.measure(text)` from the corner on.
    void text(const Vector2& corner, std::string_view text, const Font& font, const Color& color);

    /// All that was drawn so far.
    Image image();
    SDL_Surface& surface();

private:
    struct Target;

    explicit Canvas(std::unique_ptr<Target> target);

    std::unique_ptr<Target> target_;
    double scale_ = 1;
};

}  // namespace devhost
