#include "storyrt/commands/camera_family.hpp"

#include <fmt/core.h>

#include "storyrt/camera/shared/sane.hpp"

namespace storyrt {

double CameraArguments::number(std::size_t index, double fallback) const {
    const double value = given_.number(index, fallback);
    if (isSane(value)) return value;
    given_.warn(fmt::format("argument {} is out of range", index + 1));
    return fallback;
}

std::string_view CameraArguments::text(std::size_t index) const {
    const std::string* fallback = defaults_[index].text();
    return given_.text(index, fallback ? std::string_view(*fallback) : std::string_view());
}

void CameraFamily::add(std::string_view key, const Header& header, std::vector<Parameter> parameters, Work work) {
    std::vector<Value> defaults;
    defaults.reserve(parameters.size());
    for (const auto& parameter : parameters) defaults.push_back(parameter.row()["default"]);

    commands_.add(key, header, std::move(parameters),
                  [defaults = std::move(defaults), work = std::move(work)](const Call& call) {
                      work({call, defaults});
                  });
}

void CameraFamily::addForRig(std::string_view key, const Header& header, std::vector<Parameter> parameters,
                             RigWork work) {
    add(key, header, std::move(parameters), [&cameras = story_.cameras(), work](const CameraArguments& args) {
        if (auto* rig = cameras.maincamerarigcontroller.get()) work(*rig, args);
    });
}

Parameter transitionDuration(double byDefault) {
    return parameters::frames("Duration", byDefault, "Transition duration in frames");
}

}  // namespace storyrt
