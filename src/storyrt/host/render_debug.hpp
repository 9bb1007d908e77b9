#pragma once

#include <string_view>

#include "storyrt/host/constants.hpp"
#include "storyrt/math/color.hpp"
#include "storyrt/math/vector2.hpp"
#include "storyrt/math/vector3.hpp"

namespace storyrt::host {

/// The engine copies what it needs of a style during the call.
struct TextStyle {
    std::string_view font = "common:fonts/arial_default_24.fnt";
    Color color{1, 1, 1, 1};
    double scale = 1;
    Align align = Align::top_left;
    double rotation = 0;
};

/// Text and shapes that show for one frame. All but `text` are placed in world space.
class RenderDebug {
public:
    virtual ~RenderDebug() = default;

    /// At a position in pixels from the top left.
    virtual void text(const Vector2& position, const TextStyle& style, std::string_view text) = 0;
    virtual void label(const Vector3& position, const TextStyle& style, std::string_view text) = 0;
    virtual void point(const Vector3& position) = 0;
    virtual void line(const Vector3& from, const Vector3& to, const Color& color) = 0;
    virtual void circle(const Vector3& centre, double radius, const Vector3& normal, const Color& color) = 0;

    /// Whether the engine shows the order in which it draws things.
    virtual void enableDrawSortOrder() = 0;
    virtual void disableDrawSortOrder() = 0;

    /// The frame rate, as a text for people.
    virtual std::string fpsString() const = 0;
};

}  // namespace storyrt::host
