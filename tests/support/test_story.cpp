/*
 * Writes a package from Lua text into a temporary folder and plays it on the engine as far as the
 * options ask. The package's first module sets up common definitions and helpers and then requires
 * the test's text. The constructor loads the runtime, adds the input, initialises the engine and
 * runs frames past the preload barrier. A test that stops earlier can take the remaining steps
 * itself, in that order. Failures along the way become exceptions.
 */
#include "support/test_story.hpp"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace storyrt::test {
namespace {

// The `require` stands last, so that the test's text finds the tables and helpers already made.
// `machine` appends to `def.story.statemachines`, so that table must exist before the first call.
constexpr std::string_view prelude = R"(
def.cameras.MainCamera = {type = "Camera", proj = persp(60, 0.1, 1000)}
def.atmospherics = {DefaultAtmospherics = {type = "Atmospherics"}}
def.renderviews.view = {scale = 1}
def.rgraph.defaultrg = {name = "defaultrg", mainview = "view", rendergraph = {
    {name = "mainview", type = RN_SCENE, camera = "MainCamera", inputBindings = {{type = RGIB_RENDER_VIEW, arg0 = "view"}}}}}
def.story = {camera = "MainCamera", statemachines = {}, settings = {}}
def.cameras.MainCameraRig = def.cameras.MainCameraRig or {type = "Transform"}

function machine(name, states, initial, suspended)
    def[name] = {states = states}
    table.insert(def.story.statemachines, {name, states, initial or "start", suspended})
end
function on(event, ...) return {onevent = event, commands = {...}} end
function at(time, ...) return {time = time, commands = {...}} end
function go(event, dest, ...) return {onevent = event, dest = dest, interrupt = true, conditions = {...}} end
segment = on("begin", {"startSegment"})

require "story"
)";

// Runs while `engine` is being initialised, so it may use just the members declared before it,
// `folder` and `log`; `runtime` and `story` do not exist yet.
devhost::EngineOptions writePackage(TestStory& test, std::string_view module, const StoryOptions& options) {
    test.folder.write("test/scripts/data/package.lua", prelude);
    test.folder.write("test/scripts/data/story.lua", module);
    // Comes after the two modules, so a file given under one of their paths takes its place.
    for (const auto& [path, content] : options.files) test.folder.write("test/" + path, content);

    // The default lies beside the package, not in it. Giving a folder lets a story start with what
    // an earlier one left there.
    const auto workingFolder = options.workingFolder.value_or(test.folder / "work");
    std::filesystem::create_directories(workingFolder);
    return {.log = test.log,
            .packageFolder = test.folder / "test",
            .workingFolder = workingFolder,
            .fps = options.fps,
            .display = options.display,
            .settings = options.settings,
            .features = options.features,
            .gui = options.gui};
}

void require(const Result<>& result) {
    if (!result) throw std::runtime_error(result.failure().message);
}

}  // namespace

TestStory::TestStory(std::string_view module, const StoryOptions& options)
    : engine(writePackage(*this, module, options)) {
    require(runtime.load());
    input(options.input);
    // Relies on the order of `Until`: `Playing` takes both steps, `Initialized` the first and
    // `Loaded` neither.
    if (options.until >= StoryOptions::Until::Initialized) initialize();
    if (options.until >= StoryOptions::Until::Playing) passPreloadBarrier();
}

void TestStory::initialize() {
    if (!engine.initialize(runtime.application())) throw std::runtime_error(log.errors.back());
}

void TestStory::passPreloadBarrier() {
    // A machine holds the story back while it preloads and also while it waits at the barrier for
    // others.
    const auto isPreparing = [](const FSM* machine) { return machine->isPreloading() || machine->waitsAtBarrier(); };
    // Runs a frame before each check, so at least one passes even without machines. The limit of
    // 100 frames, about 1.7 seconds at 60 a second, turns a story that hangs into a failure.
    for (int frame = 0; frame < 100; ++frame) {
        frames();
        if (std::ranges::none_of(story.machines().list(), isPreparing)) return;
    }
    throw std::runtime_error("the story does not pass the preload barrier");
}

void TestStory::input(std::string_view lines) {
    require(engine.script().add(lines));
}

std::string TestStory::state(std::string_view machine) {
    const auto* found = story.machines().findFSM(machine);
    // An unknown machine gives a text instead of a throw, so a comparison in a test fails with a
    // readable message.
    return std::string(found ? found->debugInfo() : "no such machine");
}

}  // namespace storyrt::test
