/*
 * Draws the images of styles from simple shapes instead of their textures. paintImage() reads a
 * style's name from both ends: its beginning picks a function from `looks`, its ending picks the
 * colours of the state and whether a mark is checked. Both go into a Brush, whose helpers do the
 * drawing on the canvas. An image without a texture is a plain filled rectangle.
 */
#include "devhost/gui/skin.hpp"

#include <algorithm>

#include "storyrt/math/scalar.hpp"

namespace devhost {
namespace {

using host::Rect;

// The theme's text is a middle grey, so whatever lies behind text is very dark.
constexpr Color night{0.02, 0.02, 0.03, 1};
constexpr Color slate{0.08, 0.09, 0.11, 1};
constexpr Color steel{0.3, 0.32, 0.37, 1};
constexpr Color silver{0.75, 0.77, 0.8, 1};
constexpr Color accent{0.3, 0.6, 1, 1};

// The defaults are the colours of a style in no special state. `face` fills a box, `edge` outlines
// it, and `mark` is for the sign on it.
struct Palette {
    Color face = slate;
    Color edge = steel;
    Color mark = silver;
};

// Only the ending counts, so "plus.hovered" and "radio.hovered" share their colours. Other
// endings, ".checked" among them, get the defaults.
Palette paletteOf(std::string_view styleName) {
    if (styleName.ends_with(".hovered")) return {{0.08, 0.12, 0.2, 1}, accent, Color::white};
    if (styleName.ends_with(".pressed")) return {{0.03, 0.1, 0.32, 1}, Color::white, accent};
    if (styleName.ends_with(".selected")) return {{0.1, 0.22, 0.45, 1}, steel, Color::white};
    if (styleName.ends_with(".disabled")) return {night, {0.13, 0.14, 0.16, 1}, {0.2, 0.21, 0.24, 1}};
    return {};
}

/// Draws one image. The points of marks count from the middle of its rectangle.
struct Brush {
    Vector2 centre() const { return rect.position() + rect.size() / 2; }

    // The helpers multiply each colour by `tint`, the colour of the style's image, so an image
    // that is tinted or faded affects all its parts alike.
    void box(const Rect& area, const Color& face, const Color& edge) const {
        canvas.fillRect(area.position(), area.size(), face * tint);
        canvas.strokeRect(area.position(), area.size(), edge * tint);
    }
    void box(const Color& face, const Color& edge) const { box(rect, face, edge); }
    void button() const { box(palette.face, palette.edge); }
    /// With the state's colours, around the middle.
    void button(const Vector2& size) const { box(Rect::at(centre() - size / 2, size), palette.face, palette.edge); }
    /// As wide as the rectangle.
    void band(double height, const Color& face, const Color& edge) const {
        // In a rectangle 20 high, a band of 6 runs from 7 to 13 below the top.
        box({rect.left, centre().y - height / 2, rect.right, centre().y + height / 2}, face, edge);
    }

    // `middle` is an offset from the rectangle's centre: {} with a size of {10, 2} covers -5 to 5
    // across and -1 to 1 down.
    void bar(const Vector2& middle, const Vector2& size) const {
        canvas.fillRect(centre() + middle - size / 2, size, palette.mark * tint);
    }
    void triangle(const Vector2& a, const Vector2& b, const Vector2& c, const Color& color) const {
        canvas.fillTriangle(centre() + a, centre() + b, centre() + c, color * tint);
    }
    /// Its tip is `reach` from its middle.
    void arrow(const Vector2& middle, const Vector2& reach) const {
        // The base lies as far behind the middle as the tip lies ahead. A reach of {5, 0} puts the
        // tip at 5 and the base at -5, with corners 6 to either side.
        triangle(middle + reach, middle - reach + reach.perp() * 1.2, middle - reach - reach.perp() * 1.2,
                 palette.mark);
    }
    void stroke(const Vector2& from, const Vector2& to, const Color& color) const {
        // Drawn twice, the second time one unit higher, for a thicker line.
        for (const Vector2 shift : {Vector2{0, 0}, Vector2{0, -1}}) {
            canvas.line(centre() + from + shift, centre() + to + shift, color * tint);
        }
    }
    /// With `teeth`, every other part of the rim stands out by that much.
    void ring(double inner, double outer, const Color& color, double teeth = 0) const {
        // Must be even, or two parts of the same height would meet where the ring closes.
        constexpr int parts = 16;
        const auto spoke = [](double part) {
            // The half step centres the parts on multiples of 22.5 degrees. The odd ones, which
            // carry the teeth, so lie at multiples of 45 degrees, eight in all.
            const double angle = (part + 0.5) * 2 * storyrt::math::pi / parts;
            return Vector2{std::cos(angle), std::sin(angle)};
        };
        for (int part = 0; part < parts; ++part) {
            const double rim = outer + (part % 2 == 1 ? teeth : 0);
            // Two triangles make up each part of the ring. With an inner radius of 0 the second
            // has no area, and the ring is a full disc.
            triangle(spoke(part) * inner, spoke(part) * rim, spoke(part + 1) * rim, color);
            triangle(spoke(part) * inner, spoke(part + 1) * rim, spoke(part + 1) * inner, color);
        }
    }

    Canvas& canvas;
    Rect rect;
    Palette palette;
    Color tint;
    bool checked;
};

void checkBox(const Brush& brush) {
    brush.button({18, 18});
    if (!brush.checked) return;
    // The two strokes meet at {-2, 4}, the lowest point of the tick, since y grows downward. The
    // accent colour is used in every state.
    brush.stroke({-5, 0}, {-2, 4}, accent);
    brush.stroke({-2, 4}, {5, -4}, accent);
}

void radio(const Brush& brush) {
    // Painted from the largest disc to the smallest: what the second leaves uncovered is a rim 2
    // wide.
    brush.ring(0, 10, steel);
    brush.ring(0, 8, slate);
    if (brush.checked) brush.ring(0, 5, accent);
}

void closeButton(const Brush& brush) {
    brush.button({22, 22});
    brush.stroke({-5, -4}, {4, 5}, brush.palette.mark);
    brush.stroke({-5, 5}, {4, -4}, brush.palette.mark);
}

void minus(const Brush& brush) {
    brush.button({18, 18});
    brush.bar({}, {10, 2});
}

void plus(const Brush& brush) {
    // The button has to come first, as it would cover the upright bar.
    minus(brush);
    brush.bar({}, {2, 10});
}

void dropDown(const Brush& brush) {
    brush.button();
    // The arrow's middle is 16 in from the right edge, whatever the width: at 84 in a rectangle
    // 100 wide.
    brush.arrow({brush.rect.width() / 2 - 16, 0}, {0, 4});
}

void grip(const Brush& brush) {
    // Leaves a gap of 3 on each side.
    brush.box(Rect::at(brush.rect.position() + Vector2{3, 3}, brush.rect.size() - Vector2{6, 6}), brush.palette.edge,
              brush.palette.edge);
}

// The direction is a template argument so that each instance is a plain function that fits into
// Look. <0, -1> points up. The arrow grows with the button: at a height of 20 its reach is 4.
template <int x, int y>
void stepButton(const Brush& brush) {
    brush.button();
    brush.arrow({}, Vector2{x, y} * (brush.rect.height() / 5));
}

// For 1, the arrow runs from -7 to 3 and the bar from 4 to 6; -1 mirrors both.
template <int direction>
void jumpButton(const Brush& brush) {
    brush.button();
    brush.arrow({-2 * direction, 0}, {5 * direction, 0});
    brush.bar({5 * direction, 0}, {2, 12});
}

void pauseButton(const Brush& brush) {
    brush.button();
    // The bars cover -9 to -3 and 3 to 9, so the gap is as wide as a bar.
    brush.bar({-6, 0}, {6, 20});
    brush.bar({6, 0}, {6, 20});
}

void stopButton(const Brush& brush) {
    brush.button();
    brush.bar({}, {12, 12});
}

void icon(const Brush& brush, std::string_view sign, const Color& color) {
    constexpr Font font{20};
    brush.ring(0, 13, color);
    // Half the measured size is taken off to centre the sign. Its dark colour is tinted as well,
    // so that it fades together with the disc.
    brush.canvas.text(brush.centre() - font.measure(sign) / 2, sign, font, night * brush.tint);
}

// The order of the table below matters: "alert.icons.info" also begins with "alert.", so the
// longer prefix has to stand before the shorter one. `paint` is a bare function pointer, so a
// lambda in the table cannot capture anything.
struct Look {
    std::string_view prefix;
    void (*paint)(const Brush&);
};

/// The first whose prefix begins a style's name is its look. Any other style looks like a button.
constexpr Look looks[] = {
    {"window.frame", [](const Brush& brush) { brush.box(night, steel); }},
    {"window.closeButton", closeButton},
    {"checkbox.", checkBox},
    {"radio.", radio},
    {"gear.", [](const Brush& brush) { brush.ring(5, 10, Color::white, 4); }},
    {"plus.", plus},
    {"minus.", minus},
    {"treelist.button.collapsed", plus},
    {"treelist.button.expanded", minus},
    {"slider.grip",
     [](const Brush& brush) {
         // A fixed size around the centre, whatever the rectangle, in the mark colour of the
         // state.
         brush.bar({}, {10, 22});
     }},
    {"slider.track", [](const Brush& brush) { brush.band(6, slate, steel); }},
    {"slider.fill", [](const Brush& brush) { brush.band(6, accent, accent); }},
    {"progressBar.fill", [](const Brush& brush) { brush.box(accent, steel); }},
    {"widget.", [](const Brush& brush) { brush.box(night, Color::white); }},
    {"alert.icons.warning",
     [](const Brush& brush) {
         icon(brush, "!", {1, 0.8, 0.2, 1});
     }},
    {"alert.icons.success",
     [](const Brush& brush) {
         icon(brush, "✓", {0.3, 0.8, 0.4, 1});
     }},
    {"alert.icons.error",
     [](const Brush& brush) {
         icon(brush, "x", {1, 0.35, 0.3, 1});
     }},
    {"alert.icons.info", [](const Brush& brush) { icon(brush, "i", accent); }},
    {"alert.", [](const Brush& brush) { brush.box(night, Color::white); }},
    {"controlWidget.play", stepButton<1, 0>},
    {"controlWidget.pause", pauseButton},
    {"controlWidget.stop", stopButton},
    {"controlWidget.jumpfwd", jumpButton<1>},
    {"controlWidget.jumpbck", jumpButton<-1>},
    {"vscrollbar.grip", grip},
    {"vscrollbar.up", stepButton<0, -1>},
    {"vscrollbar.down", stepButton<0, 1>},
    {"vscrollbar.track", [](const Brush& brush) { brush.box(slate, slate); }},
    {"hscrollbar.grip", grip},
    {"hscrollbar.left", stepButton<-1, 0>},
    {"hscrollbar.right", stepButton<1, 0>},
    {"hscrollbar.track", [](const Brush& brush) { brush.box(slate, slate); }},
    {"popupmenu.frame", [](const Brush& brush) { brush.box(night, steel); }},
    {"dropdownmenu.", dropDown},
    {"propertygrid.groupframe", [](const Brush& brush) { brush.box(slate, slate); }},
};

}  // namespace

// The size is twice the rounded advance: an advance of 8.6 becomes 9 and gives a size of 18.
// Measuring and painting text both have to take the font from here, or captions would be aligned
// by a width they do not have.
Font fontOf(const host::Style& style) {
    // Whole pixels from one character to the next.
    return {2 * std::round(Font::named(style.font, style.textscale).advance())};
}

void paintImage(Canvas& canvas, const Rect& rect, std::string_view styleName, const host::StyleImage& image) {
    if (!image.texture || image.texture->uri.empty()) return canvas.fillRect(rect.position(), rect.size(), image.color);

    const Brush brush{canvas, rect, paletteOf(styleName), image.color, styleName.ends_with(".checked")};
    // Takes the first match in table order, not the longest.
    const auto* look =
        std::ranges::find_if(looks, [&](const Look& each) { return styleName.starts_with(each.prefix); });
    look == std::end(looks) ? brush.button() : look->paint(brush);
}

}  // namespace devhost
