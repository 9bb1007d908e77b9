/*
 * Records the texts and shapes requested during a frame, for a painter to read afterwards. Each
 * call appends to its own list, and `beginFrame` empties them all.
 */
#include "devhost/render/render_debug.hpp"

#include <fmt/core.h>

namespace devhost {

void DebugTexts::add(const Vector3& position, const host::TextStyle& style, std::string_view text) {
    // Slots left from a fuller frame are filled again before new ones are made. Every field must
    // be assigned below, or an old value would show through.
    if (count_ == slots_.size()) slots_.emplace_back();
    DebugText& slot = slots_[count_++];
    slot.position = position;
    slot.text = text;
    slot.font = style.font;
    slot.color = style.color;
    slot.scale = style.scale;
    slot.align = style.align;
    slot.rotation = style.rotation;
}

void RenderDebug::text(const Vector2& position, const host::TextStyle& style, std::string_view text) {
    texts_.add(position.toVec3(), style, text);
}

void RenderDebug::label(const Vector3& position, const host::TextStyle& style, std::string_view text) {
    labels_.add(position, style, text);
}

void RenderDebug::line(const Vector3& from, const Vector3& to, const Color& color) {
    lines_.push_back({from, to, color});
}

void RenderDebug::circle(const Vector3& centre, double radius, const Vector3& normal, const Color& color) {
    circles_.push_back({centre, radius, normal, color});
}

// A frame time of 0.016 gives "62.5"; zero or less gives "0.0" instead of a division by zero.
std::string RenderDebug::fpsString() const {
    return fmt::format("{:.1f}", time_.frameSeconds() > 0 ? 1 / time_.frameSeconds() : 0);
}

void RenderDebug::beginFrame() {
    texts_.clear();
    labels_.clear();
    points_.clear();
    lines_.clear();
    circles_.clear();
}

}  // namespace devhost
