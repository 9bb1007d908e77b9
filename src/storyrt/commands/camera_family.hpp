#pragma once

#include "storyrt/camera/rig/camera_rig_controller.hpp"
#include "storyrt/commands/families.hpp"

namespace storyrt {

/// The arguments of a camera command. A number that is not sane counts as one of the wrong kind.
class CameraArguments {
public:
    explicit CameraArguments(const Arguments& given) : given_(given) {}

    /// Whether it is a sane number; if not, with a warning.
    bool requireNumber(std::size_t index) const;

    /// The fallback when it is left out or wrong.
    double number(std::size_t index, double fallback = 0) const;
    Vector3 vector3(std::size_t first) const { return {number(first), number(first + 1), number(first + 2)}; }
    /// Each operation treats the empty text like any other mode that it does not know.
    std::string_view text(std::size_t index, std::string_view fallback = {}) const {
        return given_.text(index, fallback);
    }
    Easing easing(std::size_t index) const { return given_.text(index, "linear"); }

private:
    /// Warns, saying what is done instead, when it is not.
    bool isSaneNumber(std::size_t index, std::string_view instead) const;

    const Arguments& given_;
};

/// Declares the commands that steer the camera and the display. Their required numbers must be sane too.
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
