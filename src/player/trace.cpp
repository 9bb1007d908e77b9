/*
 * Turns the state of the engine and the story after a frame into one line of JSON.
 * Trace::writeFrame lays out the top-level keys and hands each section to a helper, which writes
 * into the object or list already opened for it. A section with nothing to tell therefore stays in
 * the line as an empty object or list, and readers find the same keys in each frame. Trace::open
 * must have succeeded before the first frame is written.
 */
#include "player/trace.hpp"

#include <deque>
#include <unordered_set>

#include <fmt/core.h>

#include "player/json_writer.hpp"
#include "storyrt/story/story.hpp"

namespace player {
namespace {

using namespace storyrt;

/// Machines may share a name. A key that an earlier machine has taken gets "#2", "#3" and so on, the first that is
/// free.
void writeStates(JsonWriter& json, Story& story) {
    // Holds views, not copies, so the names behind them must stay put. A deque does not move its
    // elements when it grows at the end, where a vector would move its strings and leave views
    // dangling.
    std::unordered_set<std::string_view> keys;
    std::deque<std::string> madeKeys;
    for (const FSM* machine : story.machines().list()) {
        std::string_view key = machine->name();
        // With machines "door", "door#2" and "door" in that order, the last one finds "door" and
        // "door#2" taken and becomes "door#3".
        for (int count = 2; !keys.insert(key).second; ++count) {
            key = madeKeys.emplace_back(fmt::format("{}#{}", machine->name(), count));
        }
        // A machine with no current state is still listed, with an empty value.
        const FSMState* state = machine->currstate();
        json.key(key).value(state ? Value(state->name()) : Value());
    }
}

void writeVariables(JsonWriter& json, Story& story) {
    for (const auto& [name, value] : story.vars().list()) json.key(name).value(value);
}

void writePose(JsonWriter& json, const StoryObject& object) {
    // An object without a node keeps its key, with an empty object as its value.
    if (!object.node()) return;
    const SRT pose = object.node()->getWorld();
    json.key("position").numbers({pose.position.x, pose.position.y, pose.position.z});
    json.key("rotation").numbers({pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w});
}

void writeCamera(JsonWriter& json, const Story& story) {
    // Without a main camera the section is an empty object.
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
        // Sounds that exist but are not playing are left out.
        if (!sound.playhead.playing()) return;
        json.object([&] {
            json.key("uri").text(sound.range.uri);
            json.key("ms").number(sound.playhead.position);
            json.key("volume").number(sound.volume.value());
        });
    });
}

void writeCalls(JsonWriter& json, const devhost::Engine& engine) {
    // Each call becomes a list of its own, with its parts as text.
    for (const devhost::Calls::Call& call : engine.calls().ofLastFrame()) {
        json.list([&] {
            for (const std::string& part : call) json.text(part);
        });
    }
}

}  // namespace

Result<> Trace::open() {
    Result<File> opened = File::open(path_, File::Access::Write);
    if (!opened) return Failure{"Cannot write the trace " + opened.failure().message};
    file_.emplace(std::move(*opened));
    return {};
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
    // The line break goes out in the same write as the line, so a line is not handed over without
    // its end.
    const Result<> written = file_->write(json.line() + '\n');
    return written ? written : Failure{"Cannot write the trace " + written.failure().message};
}

}  // namespace player
