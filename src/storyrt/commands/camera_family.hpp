#pragma once

#include "storyrt/camera/rig/camera_rig_controller.hpp"
#include "storyrt/commands/families.hpp"

namespace storyrt {

/// The arguments of a camera command. One that is left out, of the wrong kind, or a number out of all range gives the
/// default of its parameter.
class CameraArguments {
public:
    CameraArguments(const Arguments& given, std::span<const Value> defaults) : given_(given), defaults_(defaults) {}

    double number(std::size_t index) const { return number(index, toNumber(defaults_[index]).value_or(0)); }
    double number(std::size_t index, double fallback) const;
    Vector3 vector3(std::size_t first) const { return {number(first), number(first + 1), number(first + 2)}; }
    std::string_view text(std::size_t index) const;

private:
    const Arguments& given_;
    std::span<const Value> defaults_;
};

/// Declares the commands that steer the camera and the display.
class CameraFamily {
public:
    using Work = std::function<void(const CameraArguments&)>;
    using RigWork = void (*)(CameraRigController&, const CameraArguments&);

    CameraFamily(Commands& commands, Story& story) : commands_(commands), story_(story) {}

    void add(std::string_view key, const Header& header, std::vector<Parameter> parameters, Work work);
    /// For the main camera rig. While the story has none, the command does nothing.
    void addForRig(std::string_view key, const Header& header, std::vector<Parameter> parameters, RigWork work);

private:
    Commands& commands_;
    Story& story_;
};

/// The row "Duration" of a transition.
Parameter transitionDuration(double byDefault = 30);

}  // namespace storyrt
