/*
 * Draws the device that a trial starts with and the things that happen to it while it runs.
 * anyDevice() fills in a plain description before there is an engine, whereas anyInput() acts on
 * the engine and story of a running trial, one event for each call. The helpers each cover one
 * source of input, and their numbers come from anyNumber(), so positions and rotations may be
 * infinite or not numbers.
 */
#include "generator/viewer.hpp"

#include "generator/values.hpp"

namespace storyrt::fuzz {
namespace {

host::DisplayType anyDisplay(Choices& choices) {
    return choices.among({host::DT_HHD, host::DT_HMD, host::DT_360});
}

Vector3 anyVector(Choices& choices) {
    return {anyNumber(choices), anyNumber(choices), anyNumber(choices)};
}

Quaternion anyRotation(Choices& choices) {
    const Vector3 axis = anyVector(choices);
    // One rotation in four is four unrelated numbers, seldom of unit length. The others are built
    // from an axis and an angle.
    if (choices.oneIn(4)) return {axis.x, axis.y, axis.z, anyNumber(choices)};
    return Quaternion::fromAxisAngle(axis.normalized(), anyNumber(choices));
}

void usePointer(Choices& choices, devhost::Input& input) {
    // Drawn ahead of the switch, so it uses up input even where no position is needed.
    const Vector2 position = anyVector(choices).toVec2();
    switch (choices.below(4)) {
        case 0: return input.touch(position);
        case 1: return input.touch(std::nullopt);
        case 2: return input.moveMouse(position);
        default: return input.mouseButtons().set(static_cast<int>(choices.below(3)), !choices.oneIn(3));
    }
}

void useController(Choices& choices, devhost::Input& input) {
    const int id = static_cast<int>(choices.below(2));
    devhost::Controller& controller = input.controller(id);
    switch (choices.below(5)) {
        case 0: return controller.buttons.press(static_cast<int>(choices.below(host::C_BUTTON_MAX)));
        case 1: return input.disconnect(id);
        case 2: controller.axes.fill(choices.among({1.0, -1.0, 0.0})); break;
        // Covers two draws of five. The class ranges up to and including C_TYPE_MICRO, hence the
        // added one.
        default:
            controller.kind = static_cast<host::GamepadClass>(choices.below(host::C_TYPE_MICRO + 1));
            controller.orientation = anyRotation(choices);
            controller.position = anyVector(choices);
    }
}

// Composes a name such as "Main:a", which need not exist in the story. The network flag is set
// first, and then decides whether that state is delivered or withheld.
void useNetwork(Choices& choices, devhost::StoryManager& manager) {
    std::string state = machineName(choices) + ":";
    state += stateName(choices);
    manager.state.network = choices.oneIn(2);
    manager.state.network ? manager.deliver(state) : manager.withhold(state);
}

}  // namespace

Device anyDevice(Choices& choices) {
    Device device{.display = anyDisplay(choices), .gui = choices.oneIn(8)};
    // Each flag is drawn by itself, one time in six, so that platforms and options which exclude
    // each other can meet.
    for (const char* flag : {"android", "win32", "candidate", "autosave", "renderToDisk", "stats"}) {
        if (choices.oneIn(6)) device.settings[flag] = "true";
    }
    if (choices.oneIn(8)) device.settings[choices.among({"record", "replay"})] = "path.txt";
    if (choices.oneIn(8)) device.features = devhost::Features::none();
    // Ends at the latest with the input, as oneIn(4) is false from then on. Count itself is never
    // drawn, and disabling a feature twice is possible.
    while (choices.oneIn(4)) {
        constexpr auto count = static_cast<std::size_t>(devhost::Feature::Count);
        device.features.disable(static_cast<devhost::Feature>(choices.below(count)));
    }
    // Without it, blending that scalar is meant to fail.
    device.features.enable(devhost::Feature::PhysicalToWorldScalar);
    return device;
}

// The first draw picks the source; the pointer has two cases of twelve, and used-up input turns
// the sensor.
void anyInput(Choices& choices, Trial& trial) {
    devhost::Engine& engine = trial.engine();
    switch (choices.below(12)) {
        case 0: engine.sensor().state.orientation = anyRotation(choices); break;
        case 1: engine.displayDevice().state.head = anyVector(choices); break;
        case 2: engine.displayDevice().state.type = anyDisplay(choices); break;
        case 3:
        case 4: return usePointer(choices, engine.input());
        case 5: return useController(choices, engine.input());
        case 6: return useNetwork(choices, engine.storyManager());
        case 7: return engine.input().keys().press(static_cast<int>(choices.below(host::KB_F12 + 1)));
        case 8: return engine.input().keys().press(choices.among({host::KB_F5, host::KB_F9, host::KB_C}));
        // The width runs from 0 to 39, so an empty window is among the sizes.
        case 9: return engine.resize(static_cast<int>(choices.below(40)), 18);
        case 10: return engine.time().resume();
        default: return trial.story().broadcast(eventName(choices));
    }
}

}  // namespace storyrt::fuzz
