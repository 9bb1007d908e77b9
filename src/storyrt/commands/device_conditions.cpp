/*
 * Declares the conditions with which a story asks about the device: its display, its capabilities
 * and its controller buttons. Each one queries the host when it is evaluated and keeps no state of
 * its own. addDeviceConditions takes the host's parts from the story and passes them on by
 * reference, so they have to outlive the conditions.
 */
#include "storyrt/commands/families.hpp"
#include "storyrt/host/display_device.hpp"
#include "storyrt/host/input.hpp"
#include "storyrt/host/story_manager.hpp"

namespace storyrt {
namespace {

using namespace parameters;

// In the order of the engine's constants.
constexpr std::string_view controllerNames = "Any|Controller0|Controller1|Controller2|Controller3";
// A name's place in this list is cast to the engine's constant, so reordering or inserting a name
// would silently make conditions ask about another button.
constexpr std::string_view buttonNames =
    "A|B|X|Y|LeftTrigger1|LeftTrigger2|LeftTrigger3|RightTrigger1|RightTrigger2|RightTrigger3|LeftThumbstick|"
    "RightThumbstick|Start|Select|Menu|Home|Back|Up|Down|Left|Right|Grip|Touchpad";

using ButtonTest = bool (host::Input::*)(host::Gamepad, host::GamepadButton, host::Press) const;

// Shared by the button-down and button-up conditions. They differ only in their texts and in
// `test`, the member function that is called on `input`.
void addButtonCondition(Conditions& conditions, std::string_view key, std::string_view label, std::string_view help,
                        const host::Input& input, ButtonTest test) {
    conditions.add(key, {.label = label},
                   {choice("Controller", controllerNames, "Any", "Controller."),
                    choice("Button", buttonNames, "A", "Button."), boolean("Immediate", false, help)},
                   [&input, test](const Call& call) {
                       // "Any" comes first and so maps to C_ANY itself; "Controller1", two places
                       // on, maps to C_ANY + 2.
                       const auto controller =
                           static_cast<host::Gamepad>(host::C_ANY + positionAmong(controllerNames, call.text(0)));
                       const auto button = static_cast<host::GamepadButton>(positionAmong(buttonNames, call.text(1)));
                       // The flag only chooses the kind of press; telling the first frame from the
                       // later ones is left to the host's input.
                       return (input.*test)(controller, button,
                                            call.flag(2) ? host::Press::OneShot : host::Press::Held);
                   });
}

void addDisplayConditions(Conditions& conditions, host::Host& host) {
    const auto& display = host.displayDevice();
    conditions.add("deviceDisplayType", {.label = "Device Display Type"},
                   {choice("Mode", "Mono|Stereo", "Mono", "Display Mode.")}, [&display](const Call& call) {
                       // DT_HMD goes with "Stereo" only and DT_HHD with "Mono" only. On a display
                       // of another type the condition fails for both modes.
                       return (display.getType() == host::DT_HMD && call.text(0) == "Stereo") ||
                              (display.getType() == host::DT_HHD && call.text(0) == "Mono");
                   });
    conditions.add("displayPlaneIsCalibrated", {.label = "Display plane for AR is calibrated"}, {},
                   [&display](const Call&) { return display.isARPlaneCalibrated(); });

    constexpr std::string_view capture = "Capture render to disk";
    // The answer comes from the platform's renderToDisk flag alone; the text argument does not
    // affect it.
    conditions.add("renderToDiskMode", {.label = "Render To Disk Mode"},
                   {text("rendertodiskstr", "Render to disk Mode.").byDefault(capture).preset(capture)},
                   [&host](const Call&) { return host.platform().renderToDisk; });
}

void addCapabilityConditions(Conditions& conditions, const host::StoryManager& manager) {
    conditions.add("matchCapability", {.label = "Match device capability"},
                   {text("Capability name", "Name of the device capability"),
                    text("Capability value", "Value of the device capability")},
                   [&manager](const Call& call) { return manager.matchDeviceCapability(call.text(0), call.text(1)); });
    // The same query as matchCapability with the capability name fixed: a device id of "abc" asks
    // whether "android.os.Build.DEVICE" matches "abc". deviceModel does this with
    // "android.os.Build.MODEL".
    conditions.add("deviceId", {.label = "Match device id"}, {text("Device ID", "Device id string")},
                   [&manager](const Call& call) {
                       return manager.matchDeviceCapability("android.os.Build.DEVICE", call.text(0));
                   });
    conditions.add(
        "deviceModel", {.label = "Match device model"}, {text("Device Model ID", "Device model id string")},
        [&manager](const Call& call) { return manager.matchDeviceCapability("android.os.Build.MODEL", call.text(0)); });
}

}  // namespace

void addDeviceConditions(Conditions& conditions, Story& story) {
    auto& host = story.host();
    addDisplayConditions(conditions, host);
    addCapabilityConditions(conditions, host.storyManager());
    addButtonCondition(conditions, "controllerButtonDown", "Controller button down",
                       "If enabled, returns true for the first frame the button was pressed. If disabled, returns true "
                       "for every frame the button is pressed.",
                       host.input(), &host::Input::isGamepadButtonDown);
    addButtonCondition(
        conditions, "controllerButtonUp", "Controller button up",
        "If enabled, returns true for the first frame the button was released. If disabled, returns true "
        "for every frame the button is up.",
        host.input(), &host::Input::isGamepadButtonUp);
}

}  // namespace storyrt
