#include <fmt/core.h>

#include "storyrt/foundation/value_math.hpp"
#include "storyrt/host/time.hpp"
#include "storyrt/math/text.hpp"
#include "storyrt/story/editor/editor_command.hpp"

namespace storyrt {
namespace {

template <void (host::Time::*change)()>
void controlClock(const EditorCommand& command) {
    command.stage.log().message("RPCCMD." + command.text("cmd"));
    (command.stage.host().time().*change)();
}

void createParticleEmitter(const EditorCommand& command) {
    auto& stage = command.stage;
    stage.log().message("RPCCMD.createParticleEmitter");
    if (command.arguments["parentName"].isNil() || command.arguments["uri"].isNil() || !stage.scene()) return;

    const auto& parent = command.text("parentName");
    const auto& uri = command.text("uri");
    stage.log().message(fmt::format("parentName: {}, uri: {}", parent, uri));
    stage.scene()->createParentedParticleEmitter(command.text("name"), parent, uri);
}

void setDebug(Stage& stage, const std::string& name, Value value) {
    stage.debug().set(name, {std::move(value), "debug." + name, stage.log()});
}

void setDebugFlag(const EditorCommand& command) {
    const auto& name = command.text("flagName");
    const auto& value = command.arguments["flagValue"];
    command.stage.log().message(fmt::format("setDebugFlag, name: {}, value: {}", name, toText(value)));
    setDebug(command.stage, name, value != 0);
}

void setDebugInt(const EditorCommand& command) {
    const auto& name = command.text("name");
    const auto& value = command.arguments["value"];
    command.stage.log().message(
        fmt::format("setDebugInt, name: {}, value: {} which is a {}", name, toText(value), kindName(value.kind())));
    const auto number = toNumber(value);
    setDebug(command.stage, name, number ? Value(*number) : Value());
}

void setDebugColor(const EditorCommand& command) {
    const auto& name = command.text("name");
    const auto rgba = command.numbers("color", 4);
    const Color color{rgba[0], rgba[1], rgba[2], rgba[3]};
    command.stage.log().message(fmt::format("setDebugColor name: {} -> {}", name, toText(color)));
    setDebug(command.stage, name, toValue(color));
}

}  // namespace

std::span<const NamedEditorHandler> storyCommands() {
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
