#pragma once

#include <array>
#include <bitset>
#include <string>

#include "devhost/features.hpp"
#include "devhost/names.hpp"
#include "storyrt/host/input.hpp"

namespace devhost {

/// Keys or buttons, by number. Numbers that there are none of are harmless.
class Buttons {
public:
    void set(int button, bool down);
    /// Holds it down for the next frame only.
    void press(int button);
    void endFrame();

    bool isDown(int button, host::Press press) const;
    bool wasReleased(int button) const;
    /// The first 32 that are held.
    std::uint32_t mask() const;

private:
    using Bits = std::bitset<128>;

    static Bits bit(int button);

    Bits held_;
    Bits pressed_;
    Bits released_;
    Bits brief_;
};

/// A gamepad or a motion controller.
struct Controller {
    host::GamepadClass kind = host::C_TYPE_GAMEPAD;
    Buttons buttons;
    std::array<double, host::C_AXIS_MAX> axes{};
    std::optional<Quaternion> orientation;
    std::optional<Vector3> position;
    /// The name of the scene object that follows it.
    std::string boundObject;
};

/// What is set between two frames is what the next one sees, and holds until it is changed.
class Input final : public host::Input {
public:
    /// A controller's id is its place here: `C_0` to `C_3`.
    using Controllers = std::array<std::optional<Controller>, host::C_MAX>;

    explicit Input(const Features& features) : features_(features) {}

    Buttons& keys() { return keys_; }
    Buttons& modifiers() { return modifiers_; }
    Buttons& mouseButtons() { return mouseButtons_; }
    /// The first position is no movement.
    void moveMouse(const Vector2& position);
    /// In notches; positive is away from the viewer.
    void turnWheel(double notches) { wheel_ += notches; }
    double wheel() const { return wheel_; }
    /// In UTF-8, with "\n" for the return key and "\b" for backspace.
    void type(std::string_view text) { typed_ += text; }
    const std::string& typed() const { return typed_; }
    /// Puts the one finger down or moves it; empty lifts it.
    void touch(const std::optional<Vector2>& position);
    /// Connects it, as a gamepad, when it is not connected.
    Controller& controller(int id = 0);
    void disconnect(int id) { controllers_.at(id).reset(); }
    const Controllers& controllers() const { return controllers_; }

    /// Ends one-shot presses and movements.
    void endFrame();

    bool isKeyDown(host::Key key, host::Press press) const override;
    bool isModifierDown(host::ModifierKey key) const override;

    bool getMouseButton(host::MouseButton button) const override;
    bool isMouseMoving() const override { return getMouseDelta() != Vector2{}; }
    Vector2 getMousePosition() const override { return mouse_ ? mouse_->position : Vector2{}; }
    Vector2 getMouseDelta() const override { return mouse_ ? mouse_->delta : Vector2{}; }

    int getTouchCount() const override { return finger_ ? 1 : 0; }
    host::Touch getTouch(int index) const override;

    std::uint32_t getGamepadButtonMask(host::Gamepad pad) const override;
    bool isGamepadButtonDown(host::Gamepad pad, host::GamepadButton button, host::Press press) const override;
    bool isGamepadButtonUp(host::Gamepad pad, host::GamepadButton button, host::Press press) const override;
    /// Of `C_ANY`: the largest deflection.
    double getGamepadAxis(host::Gamepad pad, host::GamepadAxis axis) const override;
    std::optional<Quaternion> getGamepadOrientation(host::Gamepad pad) const override;

    int getGamepadCount() const override;
    std::optional<int> getGamepadIndexFromID(int id) const override;
    std::optional<int> getGamepadIDFromIndex(int index) const override;
    host::GamepadClass getGamepadClass(int index) const override;
    void bindController(std::string_view objectName, int id) override;

private:
    /// Calls `visit` for each connected controller that `pad` stands for, when the feature is offered.
    template <class Visit>
    void forEach(Feature feature, int pad, Visit visit) const;

    const Features& features_;
    Buttons keys_;
    Buttons modifiers_;
    Buttons mouseButtons_;
    std::optional<host::Touch> mouse_;
    std::optional<host::Touch> finger_;
    double wheel_ = 0;
    std::string typed_;
    Controllers controllers_;
};

}  // namespace devhost
