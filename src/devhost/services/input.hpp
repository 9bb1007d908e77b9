#pragma once

#include <array>
#include <bitset>
#include <string>

#include "devhost/features.hpp"
#include "storyrt/host/input.hpp"

namespace devhost {

/// Keys or buttons, by number. Numbers that there are none of are harmless.
class Buttons {
public:
    void set(int button, bool down);
    /// Holds it down for the next frame only.
    void press(int button);
    void endFrame();

    bool isDown(int button, storyrt::host::Press press) const;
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
    storyrt::host::GamepadClass kind = storyrt::host::C_TYPE_GAMEPAD;
    Buttons buttons;
    std::array<double, storyrt::host::C_AXIS_MAX> axes{};
    std::optional<storyrt::Quaternion> orientation;
    std::optional<storyrt::Vector3> position;
    /// The name of the scene object that follows it.
    std::string boundObject;
};

/// What is set between two frames is what the next one sees, and holds until it is changed.
class Input final : public storyrt::host::Input {
public:
    /// A controller's id is its place here: `C_0` to `C_3`.
    using Controllers = std::array<std::optional<Controller>, storyrt::host::C_MAX>;

    explicit Input(const Features& features) : features_(features) {}

    Buttons& keys() { return keys_; }
    Buttons& modifiers() { return modifiers_; }
    Buttons& mouseButtons() { return mouseButtons_; }
    /// The first position is no movement.
    void moveMouse(const storyrt::Vector2& position);
    /// Puts the one finger down or moves it; empty lifts it.
    void touch(const std::optional<storyrt::Vector2>& position);
    /// Connects it, as a gamepad, when it is not connected.
    Controller& controller(int id = 0);
    void disconnect(int id) { controllers_.at(id).reset(); }
    const Controllers& controllers() const { return controllers_; }

    /// Ends one-shot presses and movements.
    void endFrame();

    bool isKeyDown(storyrt::host::Key key, storyrt::host::Press press) const override;
    bool isModifierDown(storyrt::host::ModifierKey key) const override;

    bool getMouseButton(storyrt::host::MouseButton button) const override;
    bool isMouseMoving() const override { return getMouseDelta() != storyrt::Vector2{}; }
    storyrt::Vector2 getMousePosition() const override { return mouse_ ? mouse_->position : storyrt::Vector2{}; }
    storyrt::Vector2 getMouseDelta() const override { return mouse_ ? mouse_->delta : storyrt::Vector2{}; }

    int getTouchCount() const override { return finger_ ? 1 : 0; }
    storyrt::host::Touch getTouch(int index) const override;

    std::uint32_t getGamepadButtonMask(storyrt::host::Gamepad pad) const override;
    bool isGamepadButtonDown(storyrt::host::Gamepad pad, storyrt::host::GamepadButton button,
                             storyrt::host::Press press) const override;
    bool isGamepadButtonUp(storyrt::host::Gamepad pad, storyrt::host::GamepadButton button,
                           storyrt::host::Press press) const override;
    /// Of `C_ANY`: the largest deflection.
    double getGamepadAxis(storyrt::host::Gamepad pad, storyrt::host::GamepadAxis axis) const override;
    std::optional<storyrt::Quaternion> getGamepadOrientation(storyrt::host::Gamepad pad) const override;

    int getGamepadCount() const override;
    std::optional<int> getGamepadIndexFromID(int id) const override;
    std::optional<int> getGamepadIDFromIndex(int index) const override;
    storyrt::host::GamepadClass getGamepadClass(int index) const override;
    void bindController(std::string_view objectName, int id) override;

private:
    /// Calls `visit` for each connected controller that `pad` stands for, when the feature is offered.
    template <class Visit>
    void forEach(Feature feature, int pad, Visit visit) const;

    const Features& features_;
    Buttons keys_;
    Buttons modifiers_;
    Buttons mouseButtons_;
    std::optional<storyrt::host::Touch> mouse_;
    std::optional<storyrt::host::Touch> finger_;
    Controllers controllers_;
};

}  // namespace devhost
