/*
 * Holds a frame's debug drawing as plain data, so that asking for it and painting it are separate
 * steps. Requests arrive through the `host::RenderDebug` interface, and the painter reads them
 * back through the const accessors before `beginFrame` clears them. Screen texts and world labels
 * share one type but are kept in separate lists.
 */
#pragma once

#include <span>
#include <vector>

#include "devhost/names.hpp"
#include "devhost/services/time.hpp"
#include "storyrt/host/render_debug.hpp"

namespace devhost {

// World boxes build their label with designated initializers, so this must stay an aggregate with
// its fields in this order.
struct DebugText {
    Vector3 position;  ///< Of a text on the screen: pixels, and z is 0.
    std::string text;
    std::string font;
    Color color;
    double scale = 1;
    host::Align align = host::Align::top_left;
    double rotation = 0;
};

/// The texts of one frame. Their storage serves the next frame again.
class DebugTexts {
public:
    void add(const Vector3& position, const host::TextStyle& style, std::string_view text);
    void clear() { count_ = 0; }
    // Only the slots in use. An `add` that makes the storage grow leaves an earlier span dangling.
    std::span<const DebugText> all() const { return {slots_.data(), count_}; }

private:
    // May be longer than `count_`; the rest are old texts, whose strings keep their memory for
    // reuse.
    std::vector<DebugText> slots_;
    std::size_t count_ = 0;
};

/// Keeps what this frame asked for until the next one begins.
class RenderDebug final : public host::RenderDebug {
public:
    // `line` fills this by position, so the order of the fields matters.
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
    };

    struct Circle {
        Vector3 centre;
        double radius = 0;
        Vector3 normal;
        Color color;
    };

    explicit RenderDebug(const Time& time) : time_(time) {}

    void text(const Vector2& position, const host::TextStyle& style, std::string_view text) override;
    void label(const Vector3& position, const host::TextStyle& style, std::string_view text) override;
    void point(const Vector3& position) override { points_.push_back(position); }
    void line(const Vector3& from, const Vector3& to, const Color& color) override;
    void circle(const Vector3& centre, double radius, const Vector3& normal, const Color& color) override;
    // Unlike the lists, this switch outlasts `beginFrame` and holds until it is turned off.
    void enableDrawSortOrder() override { drawSortOrder_ = true; }
    void disableDrawSortOrder() override { drawSortOrder_ = false; }
    std::string fpsString() const override;

    void beginFrame();

    std::span<const DebugText> texts() const { return texts_.all(); }
    std::span<const DebugText> labels() const { return labels_.all(); }
    const std::vector<Vector3>& points() const { return points_; }
    const std::vector<Line>& lines() const { return lines_; }
    const std::vector<Circle>& circles() const { return circles_; }
    bool drawSortOrder() const { return drawSortOrder_; }

private:
    // Not owned; it must outlive this object.
    const Time& time_;
    DebugTexts texts_;
    DebugTexts labels_;
    std::vector<Vector3> points_;
    std::vector<Line> lines_;
    std::vector<Circle> circles_;
    bool drawSortOrder_ = false;
};

}  // namespace devhost
