/*
 * Shows the engine's picture in a desktop window and feeds the window's events to the engine.
 * `open` starts SDL and creates the window. `awaitFrame` then paces a frame, takes the events and
 * tells whether to go on, while `show` paints into a canvas and copies that to the screen.
 */
#include "devhost/picture/window.hpp"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "devhost/picture/window_input.hpp"

namespace devhost {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// A variable that is set but empty counts as unset.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

struct Window::Desktop {
    sdl::Owner<SDL_Window, SDL_DestroyWindow> window;
    std::optional<Canvas> canvas;
    std::optional<Clock::time_point> lastFrame;
};

bool Window::hasDisplay() {
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

Result<std::unique_ptr<Window>> Window::open(Engine& engine) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return sdl::failure("Cannot reach the display");
    // From here on an early return destroys this object, whose destructor shuts SDL down.
    std::unique_ptr<Window> result(new Window(engine));
    // X11 takes finished pixels as they are, without the cost of starting OpenGL.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    const std::string title = "storyplayer: " + engine.platform().package;
    result->desktop_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                                    engine.options().width, engine.options().height,
                                                    SDL_WINDOW_RESIZABLE));
    if (!result->desktop_->window) return sdl::failure("Cannot open a window");
    SDL_StartTextInput();
    return result;
}

Window::Window(Engine& engine) : engine_(engine), desktop_(std::make_unique<Desktop>()) {}

Window::~Window() {
    // The window and the canvas need SDL for their release, so they go before it shuts down.
    desktop_.reset();
    SDL_Quit();
}

bool Window::awaitFrame() {
    const Seconds period(1 / engine_.options().fps);
    const std::optional<Clock::time_point> previous = desktop_->lastFrame;
    // A late frame does not wait, and lost time is not caught up: at 50 frames a second, one that
    // took 0.03 seconds reports 0.03, and the next is due 0.02 seconds after it. The first frame
    // reports one period.
    if (previous) std::this_thread::sleep_until(*previous + period);
    const Clock::time_point now = Clock::now();
    desktop_->lastFrame = now;
    frameSeconds_ = (previous ? Seconds(now - *previous) : period).count();
    takeEvents();
    return !closed_;
}

void Window::takeEvents() {
    // A change of a mouse button has a frame to itself, so that neither a quick click nor a quick drag is lost.
    SDL_PumpEvents();
    SDL_Event event;
    for (bool moved = false; SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
        const bool button = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
        // The button event stays in the queue for the next frame. A move, a press and a release
        // that arrive together thus take three frames.
        if (button && moved) break;
        SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        feed(engine_.input(), event);
        moved = moved || event.type == SDL_MOUSEMOTION;
        closed_ = closed_ || event.type == SDL_QUIT;
        if (button) break;
    }

    Extent size;
    SDL_GetWindowSize(desktop_->window.get(), &size.width, &size.height);
    if (size != Extent{engine_.options().width, engine_.options().height}) engine_.resize(size.width, size.height);
}

Result<> Window::show() {
    // Fetched anew each time, because a resize makes the earlier surface invalid.
    SDL_Surface* screen = SDL_GetWindowSurface(desktop_->window.get());
    if (!screen) return sdl::failure("Cannot draw in the window");
    std::optional<Canvas>& canvas = desktop_->canvas;
    // The canvas is kept between frames, and replaced only when the window's surface has another
    // size.
    if (!canvas || canvas->surface().w != screen->w || canvas->surface().h != screen->h) {
        Result<Canvas> made = Canvas::create(screen->w, screen->h);
        if (!made) return made.failure();
        canvas = std::move(*made);
    }
    engine_.picture().paint(*canvas);
    SDL_BlitSurface(&canvas->surface(), nullptr, screen, nullptr);
    SDL_UpdateWindowSurface(desktop_->window.get());
    return {};
}

}  // namespace devhost
