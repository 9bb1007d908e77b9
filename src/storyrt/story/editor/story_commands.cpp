/*
 * Carries out the editor's commands that concern the story as a whole: its clock, new particle
 * emitters and debug settings. The handlers are found by name through the table at the end, and
 * arguments are read with the `EditorCommand` readers, whose `BadArgument` ends the command. The
 * debug commands convert their value in different ways and then share `setDebug`.
 */
#include <fmt/core.h>

#include "storyrt/foundation/value_math.hpp"
#include "storyrt/host/time.hpp"
#include "storyrt/math/text.hpp"
#include "storyrt/story/editor/editor_command.hpp"

namespace storyrt {
namespace {

template <void (host::Time::*change)()>
void controlClock(const EditorCommand& command) {
    // One template serves the three clock commands, so the log takes the name from the command
    // itself.
    command.story.log().message("RPCCMD." + command.text("cmd"));
    (command.story.host().time().*change)();
}

void createParticleEmitter(const EditorCommand& command) {
    auto& stage = command.story;
    stage.log().message("RPCCMD.createParticleEmitter");
    // A missing parent or uri, or a story without a scene, ends the command quietly. A value of
    // the wrong kind throws further down.
    if (command.arguments["parentName"].isNil() || command.arguments["uri"].isNil() || !stage.scene()) return;

    const auto parent = command.text("parentName");
    const auto uri = command.text("uri");
    stage.log().message(fmt::format("parentName: {}, uri: {}", parent, uri));
    // "name" is read before the call is made, so when it is missing no emitter is created.
    stage.scene()->createParentedParticleEmitter(command.text("name"), parent, uri);
}

void setDebug(Stage& stage, const std::string& name, Value value) {
    // The setting goes in with a label, such as "debug.grid" for the name "grid", and with the
    // log.
    stage.debug().set(name, {std::move(value), "debug." + name, stage.log()});
}

void setDebugFlag(const EditorCommand& command) {
    const auto name = command.text("flagName");
    const auto& value = command.arguments["flagValue"];
    command.story.log().message(fmt::format("setDebugFlag, name: {}, value: {}", name, toText(value)));
    // What is stored is the result of the comparison, not the number sent: 0 gives false, while 1
    // and 2 both give true.
    setDebug(command.story, name, value != 0);
}

void setDebugInt(const EditorCommand& command) {
    const auto name = command.text("name");
    const auto& value = command.arguments["value"];
    command.story.log().message(
        fmt::format("setDebugInt, name: {}, value: {} which is a {}", name, toText(value), kindName(value.kind())));
    // A value that cannot be read as a number is passed on as nil instead of throwing. Nothing
    // here rounds a fraction.
    const auto number = toNumber(value);
    setDebug(command.story, name, number ? Value(*number) : Value());
}

void setDebugColor(const EditorCommand& command) {
    const auto name = command.text("name");
    // Alpha is required, so a list of three numbers is refused.
    const auto rgba = command.numbers("color", 4);
    const Color color{rgba[0], rgba[1], rgba[2], rgba[3]};
    command.story.log().message(fmt::format("setDebugColor name: {} -> {}", name, toText(color)));
    setDebug(command.story, name, toValue(color));
}

}  // namespace

std::span<const NamedEditorHandler> storyCommands() {
    // The array is static so that the returned span stays valid.
    static constexpr NamedEditorHandler handlers[] = {
        {"pauseMovie", controlClock<&host::Time::pause>},
        {"stepMovie", controlClock<&host::Time::step>},
        {"resumeMovie", controlClock<&host::Time::resume>},
        {"createParticleEmitter", createParticleEmitter},
        {"setDebugFlag", setDebugFlag},
        {"setDebugInt", setDebugInt},
        {"setDebugColor", setDebugColor},
    };
    return handlers;
}

}  // namespace storyrt
