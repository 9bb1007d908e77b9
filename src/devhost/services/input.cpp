/*
 * Collects key, pointer and controller changes between frames and answers the engine's polls from
 * them. Held buttons are kept apart from those that went down or up, so a tap within one frame is
 * still noticed. The gamepad queries share one visitor, which goes through the connected
 * controllers in order of id. The end of a frame must come after its polls, because it clears
 * presses, releases and movement but keeps positions.
 */
#include "devhost/services/input.hpp"

#include <cmath>

namespace devhost {
namespace {

using namespace storyrt::host;

void movePointer(std::optional<Touch>& pointer, const Vector2& position) {
    // Several moves in one frame add up: from 10 to 15 to 12 gives 5 - 3 = 2, not just the last
    // step.
    pointer = Touch{position, pointer ? pointer->delta + (position - pointer->position) : Vector2{}};
}

}  // namespace

Buttons::Bits Buttons::bit(int button) {
    // Shifting by 128 or more leaves the bitset empty, so a number out of range on either side
    // changes and matches nothing.
    return button < 0 ? Bits() : Bits(1) << static_cast<std::size_t>(button);
}

void Buttons::set(int button, bool down) {
    // Only a real change counts, so setting a held button down again is no second press.
    const Bits changed = bit(button) & (down ? ~held_ : held_);
    (down ? pressed_ : released_) |= changed;
    held_ ^= changed;
    // An explicit change cancels an earlier one-shot, which is why press() sets this bit only
    // after calling here.
    brief_ &= ~bit(button);
}

void Buttons::press(int button) {
    set(button, true);
    // A button that was already held gets no press from set(), so it is added here.
    pressed_ |= bit(button);
    brief_ |= bit(button);
}

void Buttons::endFrame() {
    held_ &= ~brief_;
    // The release of a one-shot shows in the frame after it, so this has to precede the reset of
    // brief_.
    released_ = brief_;
    pressed_.reset();
    brief_.reset();
}

bool Buttons::isDown(int button, Press press) const {
    return ((press == Press::Held ? held_ : pressed_) & bit(button)).any();
}

bool Buttons::wasReleased(int button) const {
    return (released_ & bit(button)).any();
}

std::uint32_t Buttons::mask() const {
    // Higher bits are masked off first, because to_ulong throws when the value does not fit.
    return static_cast<std::uint32_t>((held_ & Bits(0xffffffff)).to_ulong());
}

void Input::moveMouse(const Vector2& position) {
    movePointer(mouse_, position);
}

void Input::touch(const std::optional<Vector2>& position) {
    if (!position) return finger_.reset();
    movePointer(finger_, *position);
}

Controller& Input::controller(int id) {
    std::optional<Controller>& slot = controllers_.at(id);
    return slot ? *slot : slot.emplace();
}

void Input::endFrame() {
    keys_.endFrame();
    modifiers_.endFrame();
    mouseButtons_.endFrame();
    wheel_ = 0;
    typed_.clear();
    if (mouse_) mouse_->delta = {};
    if (finger_) finger_->delta = {};
    for (std::optional<Controller>& slot : controllers_) {
        if (slot) slot->buttons.endFrame();
    }
}

bool Input::isKeyDown(Key key, Press press) const {
    return keys_.isDown(key, press);
}

bool Input::isModifierDown(ModifierKey key) const {
    return modifiers_.isDown(key, Press::Held);
}

bool Input::getMouseButton(MouseButton button) const {
    return mouseButtons_.isDown(button, Press::Held);
}

Touch Input::getTouch(int index) const {
    return index == 0 && finger_ ? *finger_ : Touch{};
}

template <class Visit>
void Input::forEach(Feature feature, int pad, Visit visit) const {
    if (!features_.offers(feature)) return;
    for (int id = 0; id < C_MAX; ++id) {
        const std::optional<Controller>& slot = controllers_[id];
        if (slot && (pad == C_ANY || pad == id)) visit(*slot, id);
    }
}

std::uint32_t Input::getGamepadButtonMask(Gamepad pad) const {
    std::uint32_t mask = 0;
    forEach(Feature::Gamepads, pad, [&](const Controller& each, int) { mask |= each.buttons.mask(); });
    return mask;
}

bool Input::isGamepadButtonDown(Gamepad pad, GamepadButton button, Press press) const {
    bool down = false;
    forEach(Feature::Gamepads, pad, [&](const Controller& each, int) { down |= each.buttons.isDown(button, press); });
    return down;
}

bool Input::isGamepadButtonUp(Gamepad pad, GamepadButton button, Press press) const {
    if (!features_.offers(Feature::Gamepads) || pad == C_MAX || button == C_BUTTON_MAX) return false;
    // For C_ANY, up means that no controller holds the button, which is also true when none is
    // connected.
    if (press == Press::Held) return !isGamepadButtonDown(pad, button, press);
    bool released = false;
    forEach(Feature::Gamepads, pad, [&](const Controller& each, int) { released |= each.buttons.wasReleased(button); });
    return released;
}

double Input::getGamepadAxis(Gamepad pad, GamepadAxis axis) const {
    double value = 0;
    if (axis < 0 || axis >= C_AXIS_MAX) return value;
    forEach(Feature::Gamepads, pad, [&](const Controller& each, int) {
        // Compares magnitudes but keeps the sign: of 0.5 and -0.8, the result is -0.8. On a tie
        // the lower id wins.
        if (std::abs(each.axes[axis]) > std::abs(value)) value = each.axes[axis];
    });
    return value;
}

std::optional<Quaternion> Input::getGamepadOrientation(Gamepad pad) const {
    std::optional<Quaternion> orientation;
    forEach(Feature::GamepadOrientation, pad, [&](const Controller& each, int) {
        if (!orientation) orientation = each.orientation;
    });
    return orientation;
}

int Input::getGamepadCount() const {
    int count = 0;
    forEach(Feature::ControllerEnumeration, C_ANY, [&](const Controller&, int) { ++count; });
    return count;
}

std::optional<int> Input::getGamepadIndexFromID(int id) const {
    for (int index = 0; index < C_MAX; ++index) {
        if (getGamepadIDFromIndex(index) == id) return index;
    }
    return std::nullopt;
}

std::optional<int> Input::getGamepadIDFromIndex(int index) const {
    std::optional<int> found;
    int count = 0;
    forEach(Feature::ControllerEnumeration, C_ANY, [&](const Controller&, int id) {
        // Indices skip empty places: with ids 1 and 3 connected, index 0 gives 1 and index 1 gives
        // 3.
        if (count++ == index) found = id;
    });
    return found;
}

GamepadClass Input::getGamepadClass(int index) const {
    const std::optional<int> id = getGamepadIDFromIndex(index);
    return id ? controllers_[*id]->kind : C_TYPE_UNKNOWN;
}

void Input::bindController(std::string_view objectName, int id) {
    if (!features_.offers(Feature::ControllerBinding) || id < 0 || id >= C_MAX) return;
    if (std::optional<Controller>& slot = controllers_[id]) slot->boundObject = objectName;
}

}  // namespace devhost
