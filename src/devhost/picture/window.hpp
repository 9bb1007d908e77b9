#pragma once

#include <memory>

#include "devhost/engine.hpp"

namespace devhost {

/// Shows an engine's picture on the desktop, in real time, and feeds it the person's input.
class Window {
public:
    /// Whether the environment names a display. SDL is not started to find out.
    static bool hasDisplay();
    static Result<std::unique_ptr<Window>> open(Engine& engine);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Waits until the next frame is due, and hands the engine the input and the size for it.
    /// False once the window has been closed.
    bool awaitFrame();
    /// The time that really passed before this frame.
    double frameSeconds() const { return frameSeconds_; }
    Result<> show();

private:
    struct Desktop;

    explicit Window(Engine& engine);

    void takeEvents();

    Engine& engine_;
    std::unique_ptr<Desktop> desktop_;
    double frameSeconds_ = 0;
    bool closed_ = false;
};

}  // namespace devhost
