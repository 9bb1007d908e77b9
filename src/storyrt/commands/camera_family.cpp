/*
 * Wraps commands so that their numbers pass isSane before the work uses them. CameraFamily::add
 * checks the required ones before it runs the work; optional ones are checked when the work reads
 * them. addForRig builds on add, so the rig is looked up only after those checks.
 */
#include "storyrt/commands/camera_family.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "storyrt/camera/shared/sane.hpp"

namespace storyrt {

bool CameraArguments::isSaneNumber(std::size_t index, std::string_view instead) const {
    if (isSane(given_.number(index))) return true;
    given_.warn(fmt::format("argument {} is out of range; {}", index + 1, instead));
    return false;
}

bool CameraArguments::requireNumber(std::size_t index) const {
    return given_.require(index, Value::Kind::Number) && isSaneNumber(index, "not running it");
}

double CameraArguments::number(std::size_t index, double fallback) const {
    // A number that is left out gets the fallback silently, one out of range with a warning.
    const bool usable =
        given_.findNumber(index) && isSaneNumber(index, fmt::format("using {} (the default)", toText(fallback)));
    return usable ? given_.number(index) : fallback;
}

void CameraFamily::add(std::string_view key, const Header& header, std::vector<Parameter> parameters, Work work) {
    std::vector<std::size_t> required;
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        if (parameters[index].requirement() == Value::Kind::Number) required.push_back(index);
    }
    commands_.add(key, header, std::move(parameters), [required, work = std::move(work)](const Call& call) {
        const CameraArguments args(call);
        // Stops at the first number that fails, so the later ones are not reported.
        if (std::ranges::all_of(required, [&](std::size_t index) { return args.requireNumber(index); })) work(args);
    });
}

void CameraFamily::addForRig(std::string_view key, const Header& header, std::vector<Parameter> parameters,
                             RigWork work) {
    // Looks the rig up on each run; a pointer kept from the declaration would miss a rig set or
    // replaced later.
    add(key, header, std::move(parameters), [&cameras = story_.cameras(), work](const CameraArguments& args) {
        if (auto* rig = cameras.maincamerarigcontroller.get()) work(*rig, args);
    });
}

Parameter transitionDuration(double byDefault) {
    return parameters::frames("Duration", byDefault, "Transition duration in frames");
}

}  // namespace storyrt
