#pragma once

#include <string>
#include <vector>

#include "devhost/engine.hpp"

namespace storyrt::test {

/// Works the stand-in's GUI as a person does: through its input, a frame for each step.
class GuiDriver {
public:
    explicit GuiDriver(devhost::Engine& engine) : engine_(engine) {}

    void frames(int count = 1) { engine_.runFrames(count); }
    void hover(const Vector2& point);
    void press(const Vector2& point);
    void release();
    /// Waits first, so that it makes no double click with the one before.
    void click(const Vector2& point);
    void doubleClick(const Vector2& point);
    void drag(const Vector2& from, const Vector2& offset);
    void wheel(const Vector2& point, double notches);
    void type(std::string_view text);
    void holdCtrl(bool down) { engine_.input().modifiers().set(host::KB_LCTRL, down); }

    /// The middle of a widget or a frame.
    template <class Framed>
    static Vector2 centre(const Framed& framed) {
        const host::Rect rect = framed.getWorldRect();
        return rect.position() + rect.size() / 2;
    }
    /// The middle of the frontmost visible frame with that text or style. Throws when there is none.
    Vector2 find(std::string_view textOrStyle) const;
    /// Of the visible frames, from back to front.
    std::vector<std::string> texts() const;
    std::size_t frameCount() const { return engine_.gui()->frames().size(); }

private:
    devhost::Engine& engine_;
};

}  // namespace storyrt::test
