/*
 * Carries out the editor's commands on lights. A command is looked up in the table at the end, and
 * `editLight` finds the light and its definition, applies one edit to both, and then has
 * `serializeLights` write the whole category to the override file. The edits read their arguments
 * before they change anything, so a `BadArgument` leaves the light, its definition and the file as
 * they were.
 */
#include "storyrt/host/light.hpp"

#include <fmt/core.h>

#include "storyrt/foundation/files.hpp"
#include "storyrt/foundation/table_text.hpp"
#include "storyrt/foundation/value_math.hpp"
#include "storyrt/host/file_system.hpp"
#include "storyrt/story/editor/editor_command.hpp"

namespace storyrt {
namespace {

/// Writes the category `lights` back into the package, as the definition module "override".
void serializeLights(const EditorCommand& command) {
    auto& story = command.story;
    auto& host = story.host();
    // The whole category is written, not just the edited light, because the file's text assigns
    // `def.lights` as one table.
    const auto lights = table_text::tostring(story.definitions()["lights"].table());
    if (!lights) {
        story.log().error("RPCCMD.serialize: " + lights.failure().message);
        return story.noteUnwrittenOutput();
    }

    const auto text = "def.lights=" + *lights;
    const auto module = lightOverrideFile(host);
    story.log().message(
        fmt::format("RPCCMD.serialize table: {} to file: {}/{}", text, host.platform().package, module));
    const auto path = pathInside(host.fileSystem().packageFolder(), module);
    // A path that could not be made and a write that failed both end up in `written`, so one
    // branch reports either. The edit itself stays in effect in the running story.
    if (const auto written = path ? replaceFile(*path, text) : path.failure(); !written) {
        story.log().warning("RPCCMD.serialize: " + written.failure().message);
        story.noteUnwrittenOutput();
    }
}

/// A light of the running story together with its definition. An edit changes both.
struct EditedLight {
    // Both members are references, so an `EditedLight` must not outlive the edit it is passed to.
    host::Light& light;
    Table& def;

    // Reads the pose back from the light, so call it after the light has been changed. The
    // definition then holds the complete transform, including the part that the command did not
    // touch.
    void keepPose() const { def.set("transform", toValue(light.getLocal())); }
};

void setWrap(const EditorCommand& command, const EditedLight& edited) {
    // `numbers` has checked that there is exactly one entry, so the index 0 exists.
    const double wrap = command.numbers("values", 1)[0];
    edited.light.setWrap(wrap);
    edited.def.set("wrap", wrap);
}

void setLightColor(const EditorCommand& command, const EditedLight& edited) {
    const auto rgb = command.numbers("color", 3);
    const Vector3 color{rgb[0], rgb[1], rgb[2]};
    edited.def.set("diffuse", toValue(color));
    edited.light.setColor(color);
}

void setSpotAngles(const EditorCommand& command, const EditedLight& edited) {
    const auto angles = command.numbers("values", 2);
    command.story.log().message(fmt::format("values: {}, {}", toText(angles[0]), toText(angles[1])));
    edited.light.setSpotAngle(angles[0], angles[1]);
    edited.def.set("spotAngle", Table::list({angles[0], angles[1]}));
}

void setRange(const EditorCommand& command, const EditedLight& edited) {
    const auto range = command.numbers("values", 2);
    edited.def.set("range", Table::list({range[0], range[1]}));
    edited.light.setRange(range[0], range[1]);
}

void setType(const EditorCommand& command, const EditedLight& edited) {
    // The definition keeps the type as text while the light takes the number, so the sender has to
    // give both for the same kind of light. Both are read before either is stored.
    const auto type = command.text("type");
    const int id = toInt(command.number("id"));
    edited.def.set("type", type);
    edited.light.setType(static_cast<host::LightType>(id));
}

void setPos(const EditorCommand& command, const EditedLight& edited) {
    const auto xyz = command.numbers("values", 3);
    edited.light.setTranslation({xyz[0], xyz[1], xyz[2]});
    edited.keepPose();
}

void setDir(const EditorCommand& command, const EditedLight& edited) {
    const auto xyzw = command.numbers("values", 4);
    // The four numbers are a whole rotation in the order x, y, z, w, which replaces the old one
    // rather than adding to it.
    edited.light.setRotation({xyzw[0], xyzw[1], xyzw[2], xyzw[3]});
    edited.keepPose();
}

/// Makes a command of an edit. It warns and does nothing unless "name" is both a registered light and a light's
/// definition.
template <void (*edit)(const EditorCommand&, const EditedLight&)>
void editLight(const EditorCommand& command) {
    auto& story = command.story;
    const auto cmd = command.text("cmd");
    story.log().message("RPCCMD." + cmd);
    const auto name = command.text("name");
    const auto object = story.find(name);
    // The name may belong to an object that is not a light, so the native object is tested for its
    // type as well.
    const auto light = object ? object->native().as<host::Light>() : nullptr;
    auto* def = story.definitions()["lights"][name].table();
    if (!light || !def) return story.log().warning(fmt::format("RPCCMD.{}: there is no light \"{}\"", cmd, name));

    // When the edit throws, the next line is not reached and the file is not written.
    edit(command, {*light, *def});
    serializeLights(command);
}

void refuseSerialize(const EditorCommand& /*command*/) {
    // `RPC::onCommand` logs this text. With an entry of its own in the table, the command gets
    // this answer instead of being reported as unknown.
    throw BadArgument("it could write any file, and is refused; use serializeLights");
}

}  // namespace

std::string lightOverrideFile(host::Host& host) {
    // No dot is added here, so the loader's extension has to bring its own.
    return fmt::format("scripts/data/override{}", host.moduleLoader().extension());
}

std::span<const NamedEditorHandler> lightCommands() {
    // The array is static because the returned span only points at it.
    static constexpr NamedEditorHandler handlers[] = {
        {"serialize", refuseSerialize},
        {"serializeLights", serializeLights},
        {"setWrap", editLight<setWrap>},
        {"setLightColor", editLight<setLightColor>},
        {"setSpotAngles", editLight<setSpotAngles>},
        {"setRange", editLight<setRange>},
        {"setType", editLight<setType>},
        {"setPos", editLight<setPos>},
        {"setDir", editLight<setDir>},
    };
    return handlers;
}

}  // namespace storyrt
