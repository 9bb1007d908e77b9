/*
 * Registers the commands that switch reverb on and off, set its gain, and describe the room and
 * its wall materials. Most handlers translate their arguments by position and pass them straight
 * to the host's audio manager. Gain is the exception: with a duration it becomes a scheduled blend
 * from the current gain to the goal. The handlers keep references to the story or its audio
 * manager, so both must outlive the commands.
 */
#include <string>

#include "storyrt/audio/reverb_materials.hpp"
#include "storyrt/commands/families.hpp"
#include "storyrt/tasks/blend.hpp"

namespace storyrt {
namespace {

using namespace parameters;

// Used both as the parameter's default and as the handler's fallback, so the two agree.
constexpr std::string_view defaultRoom = "globalReverbRoom";

// Sets the gain at once or fades to it over the duration. A missing goal counts as 1.
void setReverbGain(const Call& call, Story& story) {
    auto& native = story.host().audioManager();
    const double goal = call.number(0, 1);
    const double duration = call.number(1);
    // Written as a negation so that a NaN duration takes the immediate path too, along with zero
    // and negative ones.
    if (!(duration > 0)) return native.setReverbGain(goal);
    // Read when the command runs, not when the task begins, so the fade starts from the gain of
    // this moment.
    const double start = native.getReverbGain();
    // The task runs after this function has returned, so it captures plain values and a finished
    // Easing and leaves `call` out. The story's tasks and the audio manager are held by reference.
    story.scheduler().schedule(
        0, [&tasks = story.tasks(), &native, start, goal, duration, easing = Easing(call.text(2))] {
            blend(tasks, start, goal, duration, easing, [&native](double gain) { native.setReverbGain(gain); });
        });
}

// Builds a choice among all known materials, joined with bars: names A and B give `A|B`. The first
// name gets no bar in front.
Parameter material(std::string_view name, std::string_view byDefault = "WoodPanel") {
    std::string choices;
    for (const auto materialName : reverbMaterialNames) choices.append(choices.empty() ? "" : "|").append(materialName);
    return choice(name, choices, byDefault, "Acoustic material setting.");
}

// The handler reads arguments by position: 0 is the room name, 1 to 3 are the numbers, and 4 to 9
// are the six surfaces in the order listed. A parameter inserted in between shifts every later
// index.
void addPropertiesCommand(Commands& commands, host::AudioManager& native) {
    commands.add(
        "setReverbProperties", experimental("Set Reverb Properties", Category::Sound),
        {text("Room Name").byDefault(defaultRoom),
         number("Reverb Brightness", 0,
                "Reverb brightness adjustment that controls the reverberation ratio across low and high frequency "
                "bands."),
         number("Time Adjust", 1,
                "Reverb time adjustment multiplier to scale the reverberation tail length. This value should be >= 0."),
         number("Reflection Scalar", 1, "Uniform scaling factor for all reflection coefficients."),
         material("Left Wall (-X) Material"), material("Right Wall (+X) Material"),
         material("Front Wall (-Z) Material"), material("Back Wall (+Z) Material"),
         material("Ceiling (+Y) Material", "WoodCeiling"), material("Floor (-Y) Material")},
        [&native](const Call& call) {
            // The room name is copied into a string of its own. The two multipliers fall back to
            // 1, which leaves what they scale unchanged.
            native.setReverbProperties({.roomName = std::string(call.text(0, defaultRoom)),
                                        .brightness = call.number(1),
                                        .timeAdjust = call.number(2, 1),
                                        .reflectionScalar = call.number(3, 1),
                                        .left = getReverbMaterial(call.text(4)),
                                        .right = getReverbMaterial(call.text(5)),
                                        .front = getReverbMaterial(call.text(6)),
                                        .back = getReverbMaterial(call.text(7)),
                                        .ceiling = getReverbMaterial(call.text(8)),
                                        .floor = getReverbMaterial(call.text(9))});
        });
}

// Nine numbers in three groups of three, which the handler reads as vectors starting at positions
// 0, 3 and 6.
void addRoomCommand(Commands& commands, host::AudioManager& native) {
    commands.add("setReverbRoomParams", experimental("Set Reverb Room Parameters", Category::Sound),
                 {number("Offset X", 0, "X positional offset"), number("Offset Y", 0, "Y positional offset"),
                  number("Offset Z", 0, "Z positional offset"), number("Rotation X", 0, "X rotational offset"),
                  number("Rotation Y", 0, "Y rotational offset"), number("Rotation Z", 0, "Z rotational offset"),
                  number("Scale X", 1, "X room size scale"), number("Scale Y", 1, "Y room size scale"),
                  number("Scale Z", 1, "Z room size scale")},
                 [&native](const Call& call) {
                     const Vector3 offset = call.vector3(0);
                     // The angles go to the quaternion as they were given; nothing here converts
                     // from degrees.
                     const Vector3 radians = call.vector3(3);
                     native.setReverbRoomParams(offset, Quaternion::fromEuler(radians.x, radians.y, radians.z),
                                                call.vector3(6));
                 });
}

}  // namespace

void addReverbCommands(Commands& commands, Story& story) {
    auto& native = story.host().audioManager();

    // Any text other than `TurnOn` switches reverb off.
    commands.add("setReverbEnabled", experimental("Enable Reverb", Category::Sound),
                 {choice("Enabled", "TurnOn|TurnOff", "TurnOff", "Enable or disable the reverb effect.")},
                 [&native](const Call& call) { native.setReverbEnabled(call.text(0) == "TurnOn"); });

    constexpr std::string_view goalHelp =
        "Goal value for reverb volume (linear) adjustment in range [0, 1] for attenuation, range [1, inf) for gain "
        "boost.";
    // The goal has a lower bound only, since values above 1 are a valid boost. This handler takes
    // the whole story because a fade needs its scheduler and tasks as well as the audio manager.
    commands.add("setReverbGain", experimental("Set Reverb Gain", Category::Sound),
                 {number("Goal", 1, goalHelp).min(0), frames("Duration", 0), interpolation()},
                 [&story](const Call& call) { setReverbGain(call, story); });

    addPropertiesCommand(commands, native);
    addRoomCommand(commands, native);
}

}  // namespace storyrt
