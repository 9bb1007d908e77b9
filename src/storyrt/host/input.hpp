#pragma once

#include <cstdint>
#include <optional>

#include "storyrt/host/constants.hpp"
#include "storyrt/math/quaternion.hpp"
#include "storyrt/math/vector2.hpp"

namespace storyrt::host {

/// A key or button counts for as long as it is held, or only in the frame in which it changed.
enum class Press { Held, OneShot };

/// In pixels from the top left; `delta` is the movement since the previous frame.
struct Touch {
    Vector2 position;
    Vector2 delta;
};

/// What the viewer's hands do in this frame. Everything about gamepads is optional.
class Input {
public:
    virtual ~Input() = default;

    virtual bool isKeyDown(Key key, Press press) const = 0;
    virtual bool isModifierDown(ModifierKey key) const = 0;

    virtual bool getMouseButton(MouseButton button) const = 0;
    virtual bool isMouseMoving() const = 0;
    /// In pixels from the top left.
    virtual Vector2 getMousePosition() const = 0;
    virtual Vector2 getMouseDelta() const = 0;

    virtual int getTouchCount() const = 0;
    /// The index counts from 0.
    virtual Touch getTouch(int index) const = 0;

    /// Bit n stands for the `GamepadButton` n.
    virtual std::uint32_t getGamepadButtonMask(Gamepad) const { return 0; }
    virtual bool isGamepadButtonDown(Gamepad, GamepadButton, Press) const { return false; }
    virtual bool isGamepadButtonUp(Gamepad, GamepadButton, Press) const { return false; }
    /// From -1 to 1.
    virtual double getGamepadAxis(Gamepad, GamepadAxis) const { return 0; }
    virtual std::optional<Quaternion> getGamepadOrientation(Gamepad) const { return std::nullopt; }

    /// A controller keeps its id while it is connected; its index may change.
    virtual int getGamepadCount() const { return 0; }
    virtual std::optional<int> getGamepadIndexFromID(int /*id*/) const { return std::nullopt; }
    virtual std::optional<int> getGamepadIDFromIndex(int /*index*/) const { return std::nullopt; }
    virtual GamepadClass getGamepadClass(int /*index*/) const { return C_TYPE_UNKNOWN; }
    /// Makes the scene object of that name follow the controller.
    virtual void bindController(std::string_view /*objectName*/, int /*id*/) {}
};

}  // namespace storyrt::host
