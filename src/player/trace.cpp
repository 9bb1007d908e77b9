#include "player/trace.hpp"

#include "player/json_writer.hpp"
#include "storyrt/story/story.hpp"

namespace player {
namespace {

using namespace storyrt;

void writeStates(JsonWriter& json, Story& story) {
    for (const FSM* machine : story.machines().list()) {
        const FSMState* state = machine->currstate();
        json.key(machine->name()).value(state ? Value(state->name()) : Value());
    }
}

void writeVariables(JsonWriter& json, Story& story) {
    for (const auto& [name, value] : story.vars().list()) json.key(name).value(value);
}

void writePose(JsonWriter& json, const StoryObject& object) {
    if (!object.node()) return;
    const SRT pose = object.node()->getWorld();
    json.key("position").numbers({pose.position.x, pose.position.y, pose.position.z});
    json.key("rotation").numbers({pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w});
}

void writeCamera(JsonWriter& json, const Story& story) {
    if (!story.maincamera()) return;
    writePose(json, *story.maincamera());
    json.key("fov").number(story.maincamera()->perspective().fov);
}

void writeObjects(JsonWriter& json, const Story& story) {
    for (const auto& entry : story.objects()) {
        if (entry.second) json.key(entry.first).object([&] { writePose(json, *entry.second); });
    }
}

void writeSounds(JsonWriter& json, const devhost::AudioManager& audio) {
    audio.sounds().forEach([&json](const devhost::AudioSound& sound) {
        if (!sound.playhead.playing()) return;
        json.object([&] {
            json.key("uri").text(sound.range.uri);
            json.key("ms").number(sound.playhead.position);
            json.key("volume").number(sound.volume.value());
        });
    });
}

void writeCalls(JsonWriter& json, const devhost::Engine& engine) {
    for (const devhost::Calls::Call& call : engine.calls().ofLastFrame()) {
        json.list([&] {
            for (const std::string& part : call) json.text(part);
        });
    }
}

}  // namespace

Result<> Trace::open() {
    const Result<> opened = file_.open(path_);
    return opened ? opened : Failure{"Cannot write the trace " + opened.failure().message};
}

Result<> Trace::writeFrame(devhost::Engine& engine, Story& story) {
    JsonWriter json;
    json.object([&] {
        json.key("frame").number(static_cast<double>(engine.frame()));
        json.key("time").number(engine.time().storySeconds());
        json.key("buffering").value(story.isBuffering());
        json.key("states").object([&] { writeStates(json, story); });
        json.key("vars").object([&] { writeVariables(json, story); });
        json.key("camera").object([&] { writeCamera(json, story); });
        json.key("objects").object([&] { writeObjects(json, story); });
        json.key("sounds").list([&] { writeSounds(json, engine.audioManager()); });
        json.key("calls").list([&] { writeCalls(json, engine); });
    });
    const Result<> written = file_.write(json.line() + '\n');
    return written ? written : Failure{"Cannot write the trace " + path_ + ": " + written.failure().message};
}

}  // namespace player
