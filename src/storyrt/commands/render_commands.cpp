/*
 * Registers commands that act on what is drawn: the active render graph, shader parameters, the
 * tint of videos and the emit rate of particles. Most of them set a value once and are done.
 * Binding a shader parameter lasts: it starts a task that copies variables to the renderer again
 * and again, until another binding of the same index replaces it or the scheduler ends it.
 */
#include <array>
#include <memory>

#include "storyrt/commands/families.hpp"
#include "storyrt/host/renderer.hpp"

namespace storyrt {
namespace {

using namespace parameters;

/// Keeps each of the renderer's generic shader parameters equal to up to four global variables.
class ShaderParameterBindings {
public:
    explicit ShaderParameterBindings(Story& story) : story_(story) {}

    void bind(const Call& call) {
        // A missing index is read as -1 and so fails the range test below.
        const double index = call.number(0, -1);
        // The range is written as a negated condition so that a NaN is refused too, as every
        // comparison with it is false. The last part refuses fractions such as 2.5.
        if (!(index >= 0 && index < count) || index != toInt(index)) return call.warn("the index must be from 0 to 7");

        Slots slots;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // Names are turned into slots once, here, so the task need not look them up each time
            // it runs. A component without a name keeps an empty slot and is sent as 0.
            if (const auto name = call.findText(i + 1)) slots[i] = story_.vars().slot(*name);
        }
        auto& task = tasks_[static_cast<std::size_t>(index)];
        // The ids of a restarted story's scheduler begin anew, so an older id may name some other task now.
        if (task.scene) story_.scheduler().abort(task.id);
        // Remembers the run in which the id below is valid. Once that scene is gone the handle
        // tests false, and the id is not used again.
        task.scene = story_.scene();
        // Each index has at most one running task, because the earlier one was aborted above. Two
        // of them would overwrite each other's values in turn.
        task.id = story_.scheduler().schedule(0, [this, index = toInt(index), slots] { sync(index, slots); });
    }

private:
    // Has to match the choices 0 to 7 of the "Parameter Index" parameter.
    static constexpr std::size_t count = 8;
    using Slots = std::array<std::optional<Variables::Slot>, 4>;

    struct Task {
        Handle<host::Scene> scene;  ///< Of the run that the task belongs to.
        TaskId id = 0;
    };

    // Reads the variables afresh on each round, so a changed variable reaches the shader the next
    // time the task is resumed. With only X bound, to a variable holding 0.5, the renderer gets
    // 0.5, 0, 0, 0. A variable that holds no number also counts as 0.
    [[noreturn]] void sync(int index, const Slots& slots) const {
        const auto part = [&](std::size_t i) {
            return slots[i] ? story_.vars().get(*slots[i]).number().value_or(0) : 0;
        };
        while (true) {
            story_.host().renderer().setGenericShaderParameter(index, {part(0), part(1), part(2), part(3)});
            // The loop has no exit of its own; it stops only if this call does not return, as when
            // the task is aborted.
            story_.tasks().yield();
        }
    }

    Story& story_;
    std::array<Task, count> tasks_;
};

Parameter boundVariable(std::string_view name, char component) {
    const auto help =
        std::string("Name of the global variable to store in the ") + component + "-component of the render parameter.";
    return text(name, help);
}

void setVideoTint(Story& story, const Call& call) {
    const Vector4 tint{call.number(0), call.number(1), call.number(2), call.number(3)};
    // Tints the players that exist at this moment. A video without a player is passed over, and
    // the tint is not kept for it.
    for (const auto& [uri, video] : story.videos().all()) {
        if (video.player) video.player->setColor(tint);
    }
}

void setParticleEmitRate(Story& story, const Call& call) {
    // The object is created if it is not there yet, so the rate can be set before anything else
    // uses it.
    const auto object = story.findOrCreate(call.text(0));
    if (!object) return;
    if (const auto emitter = object->native().as<host::ParticleEmitter>()) {
        emitter->setEmitRate(call.number(1));
    } else {
        call.warn("the object is no particle emitter");
    }
}

}  // namespace

void addRenderCommands(Commands& commands, Story& story) {
    commands.add("activateRenderGraph", {.label = "Set Active RenderGraph", .category = Category::Util},
                 {renderGraph("Render Graph Name", "Name of the render graph.").required()},
                 [&story](const Call& call) { story.setActiveRenderGraph(call.text(0)); });
    // One set of bindings is made at registration and shared by all calls, so that a new call
    // finds the task of an earlier one. The tasks hold a plain `this` pointer to it, so it must
    // stay alive as long as they run.
    commands.add(
        "bindRenderParameter", {.label = "Bind Render Variable", .category = Category::Story},
        {choice("Parameter Index", "0|1|2|3|4|5|6|7", "0", "Index to a generic shader parameter.").required(),
         boundVariable("X", 'x'), boundVariable("Y", 'y'), boundVariable("Z", 'z'), boundVariable("W", 'w')},
        [bindings = std::make_shared<ShaderParameterBindings>(story)](const Call& call) { bindings->bind(call); });
    commands.add("setVideoTint", {.label = "Set Video Tint Color", .category = Category::Video},
                 {number("Tint R", 1, "Red component").required(), number("Tint G", 1, "Green component").required(),
                  number("Tint B", 1, "Blue component").required(), number("Tint A", 1, "Alpha component").required()},
                 [&story](const Call& call) { setVideoTint(story, call); });
    commands.add("setParticleEmitRate", {.label = "Set Particle Emit Rate", .category = Category::Util},
                 {text("Particle Name", "Name of the particle to set").required(),
                  number("Rate", 100, "Partilces per second").required()},
                 [&story](const Call& call) { setParticleEmitRate(story, call); });
}

}  // namespace storyrt
