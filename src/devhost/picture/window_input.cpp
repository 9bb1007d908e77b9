/*
 * Turns SDL's keyboard and mouse events into the engine's own key and button numbers. `feed`
 * chooses by event type, and for a key `feedKey` sets the key and the modifier from two separate
 * lookups. Typed text comes from SDL's text events, apart from line breaks and backspaces, which
 * the key press adds.
 */
#include "devhost/picture/window_input.hpp"

#include <algorithm>

namespace devhost {
namespace {

using namespace host;

/// In the order of `ModifierKey`.
constexpr std::array modifierKeys{SDLK_RSHIFT, SDLK_LSHIFT, SDLK_RCTRL, SDLK_LCTRL,
                                  SDLK_RALT,   SDLK_LALT,   SDLK_RGUI,  SDLK_LGUI};

/// In the order of `Key`, from `KB_LEFT` on.
constexpr std::array namedKeys{SDLK_LEFT,   SDLK_UP,     SDLK_RIGHT,  SDLK_DOWN,     SDLK_BACKSPACE, SDLK_TAB,
                               SDLK_RETURN, SDLK_ESCAPE, SDLK_SPACE,  SDLK_DELETE,   SDLK_KP_ENTER,  SDLK_INSERT,
                               SDLK_HOME,   SDLK_END,    SDLK_PAGEUP, SDLK_PAGEDOWN, SDLK_BACKQUOTE};
// `toKey` adds a table index to `KB_LEFT`, so an entry left out would shift those after it. The 17
// names must end exactly where the F keys begin.
static_assert(KB_LEFT + namedKeys.size() == KB_F1);

/// A number that no button has.
constexpr int none = -1;

template <class Keys>
int position(const Keys& keys, SDL_Keycode code, int first = 0) {
    const auto found = std::find(keys.begin(), keys.end(), code);
    return found == keys.end() ? none : first + static_cast<int>(found - keys.begin());
}

int toKey(SDL_Keycode code) {
    if (code >= SDLK_0 && code <= SDLK_9) return KB_0 + (code - SDLK_0);
    if (code >= SDLK_a && code <= SDLK_z) return KB_A + (code - SDLK_a);
    if (code >= SDLK_F1 && code <= SDLK_F12) return KB_F1 + (code - SDLK_F1);
    // SDL puts keypad 0 after keypad 9, not before 1, so it is matched on its own below.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return KB_KP1 + (code - SDLK_KP_1);
    return code == SDLK_KP_0 ? KB_KP0 : position(namedKeys, code, KB_LEFT);
}

void feedKey(Input& input, const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    const int key = toKey(event.keysym.sym);
    input.keys().set(key, down);
    input.modifiers().set(position(modifierKeys, event.keysym.sym), down);
    // SDL sends no text event for these keys. While one is held, SDL repeats the press, so the
    // text is typed again.
    if (down && (key == KB_RETURN || key == KB_ENTER)) input.type("\n");
    if (down && key == KB_BKSP) input.type("\b");
}

}  // namespace

void feed(Input& input, const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return feedKey(input, event.key);
        case SDL_TEXTINPUT: return input.type(event.text.text);
        case SDL_MOUSEWHEEL: return input.turnWheel(event.wheel.y);
        case SDL_MOUSEMOTION:
            return input.moveMouse({static_cast<double>(event.motion.x), static_cast<double>(event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL numbers the left button 1, so the middle one, 2, becomes `MB_L_BUTTON` + 1.
            return input.mouseButtons().set(MB_L_BUTTON + (event.button.button - SDL_BUTTON_LEFT),
                                            event.button.state == SDL_PRESSED);
        default: return;
    }
}

}  // namespace devhost
