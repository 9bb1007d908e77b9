/*
 * Serves two commands that need a runtime but play no story. Writing the manifest loads a package
 * and generates the streaming data from its environment, without starting the story. Printing the
 * vocabulary loads no package at all.
 */
#include "player/tools.hpp"

#include <iostream>

#include "player/json_writer.hpp"
#include "player/session.hpp"
#include "storyrt/foundation/table.hpp"
#include "storyrt/story/manifest/streaming.hpp"

namespace player {
namespace {

// Gives one object, with each declaration's name as a key and the rows of its ui table as a list.
template <class Declarations>
void writeRows(JsonWriter& json, const Declarations& declarations) {
    json.object([&] {
        for (const auto& entry : declarations.all()) {
            json.key(entry.first).list([&] {
                for (const auto& row : entry.second->ui().table()->items()) json.value(row);
            });
        }
    });
}

}  // namespace

ExitStatus writeManifest(const devhost::EngineOptions& options) {
    Session session(options);
    const auto loaded = session.load();
    if (!loaded) return session.finish(loaded);
    // It logs its own failures.
    const bool written = static_cast<bool>(storyrt::generateStreamingData(session.runtime().environment()));
    // Called even when generating failed, so that the engine is still terminated.
    const ExitStatus finished = session.finish({});
    return written ? finished : ExitStatus::Failure;
}

ExitStatus printVocabulary(storyrt::LogSink& log) {
    devhost::Engine engine({.log = log});
    // The constructor registers the standard vocabulary, which is all that is read here.
    storyrt::Runtime runtime(engine);
    const auto& vocabulary = runtime.environment().vocabulary;
    JsonWriter json;
    json.object([&] {
        writeRows(json.key("commands"), vocabulary.commands);
        writeRows(json.key("conditions"), vocabulary.conditions);
    });
    // The flush by endl brings a write error out before the stream is tested.
    if (std::cout << json.line() << std::endl) return ExitStatus::Success;
    log.write(storyrt::Severity::Error, "Cannot write to standard output");
    return ExitStatus::Failure;
}

}  // namespace player
