/*
 * Measures story frames in which a camera's gaze ray meets a long row of objects, with look-at
 * volumes in one benchmark and sphere triggers in the other. `Gallery` builds the story, creates
 * the row and keeps a handle to each trigger. `runFrames` times the updates, counts their
 * allocations and then checks through those handles that the gaze did hit. The targets compare
 * 1,000 objects with 100 to show how the cost grows.
 */
#include <algorithm>

#include "devhost/engine.hpp"
#include "storyrt/app/runtime.hpp"
#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/value_math.hpp"
#include "storyrt/interaction/look_at_trigger.hpp"
#include "storyrt/story/story.hpp"
#include "support/measure.hpp"
#include "support/silence.hpp"
#include "support/targets.hpp"

namespace storyrt::bench {
namespace {

Value lookAtVolume() {
    return Table::record({{"type", "LookAtTrigger"}, {"volumes", Table::list({Table::record({{"radius", 1}})})}});
}

// The camera's ray is made with layers 1 and mask 2, the spheres with layers 2 and mask 1, so that
// the mask of each side equals the layers of the other.
Value triggerOf(std::string_view shape, int layers, int mask) {
    const auto entry = Table::record({{"type", shape}, {"radius", 1}, {"layers", layers}, {"mask", mask}});
    return Table::record({{"type", "TriggerComponent"}, {"triggers", Table::list({entry})}});
}

Value objectOf(std::string_view type, const Value& component, const Vector3& position) {
    return Table::record({{"type", type},
                          {"transform", Table::record({{"position", toValue(position)}})},
                          {"components", Table::list({component})}});
}

/// A row of objects that each carry `component`. The camera's gaze ray hits the first.
struct Gallery {
    // The objects stand 3 apart with a radius of 1: the first spans -1 to 1 along the row and the
    // second 2 to 4. They leave gaps, so a ray through the first one's centre misses its
    // neighbour.
    Gallery(const Value& component, std::int64_t count) {
        auto& definitions = story.definitions();
        definitions.category("story").set("camera", "MainCamera");
        definitions.category("cameras").clear();
        const Value camera = objectOf("Camera", triggerOf("ray", 1, 2), {});
        // `camera` is const, but its table can still be changed, which adds the projection to the
        // record that `objectOf` made.
        camera.table()->set("proj", Table::record({{"type", "persp"}, {"fov", 60}, {"znear", 0.1}, {"zfar", 1000}}));
        definitions.category("cameras").set("MainCamera", camera);
        definitions.category("rgraph").set("defaultrg", Table::record({{"rendergraph", Table::make()}}));
        story.initialize();
        for (int index = 0; index < count; ++index) {
            const Definition exhibit(objectOf("Transform", component, {3.0 * index, 0, -10}), "exhibit", story.log());
            triggers.push_back(findTrigger(*story.create(std::to_string(index), exhibit)));
        }
        engine.time().advance(1.0 / 60);
        // Untimed frames, so that what the first updates set up is not counted as the cost of a
        // frame.
        for (int warmUp = 0; warmUp < 3; ++warmUp) story.update();
    }

    // The order of the members matters: the engine is given `silence`, the runtime is built on the
    // engine, and `story` refers into the runtime. The handles come last and so are destroyed
    // first.
    Silence silence;
    devhost::Engine engine{{.log = silence, .settings = {}, .features = {}}};
    Runtime runtime{engine};
    Story& story = runtime.story();
    std::vector<Handle<TriggerBase>> triggers;
};

/// Whole frames of the story, with the stand-in's scene and geometry.
void runFrames(benchmark::State& state, const Value& component) {
    Gallery gallery(component, state.range(0));
    for ([[maybe_unused]] auto round : state) gallery.story.update();
    countAllocations(state, [&] { gallery.story.update(); });

    // No hit would mean that the gaze missed the row, and more than one that the ray met
    // neighbours too. Either way the timed work was not the intended one.
    const auto hit = std::ranges::count_if(gallery.triggers, [](const auto& trigger) { return trigger->status(); });
    if (hit != 1 || gallery.runtime.failed()) state.SkipWithError("the gaze must hit exactly one trigger");
}

void lookAtVolumes(benchmark::State& state) {
    runFrames(state, lookAtVolume());
}

void triggerQueries(benchmark::State& state) {
    runFrames(state, triggerOf("sphere", 2, 1));
}

BENCHMARK(lookAtVolumes)->Arg(100)->Arg(1000);
BENCHMARK(triggerQueries)->Arg(100)->Arg(1000);

// Ten times the objects at a steady cost for each give a ratio of 10, which the limit of 12 lets
// pass. A cost that grew with the square would give 100.
const Targets targets{
    {.what = "A frame with 1,000 look-at volumes", .figure{"lookAtVolumes/1000", "allocations"}, .limit = 0},
    {.what = "1,000 look-at volumes, against 100",
     .figure{"lookAtVolumes/1000"},
     .baseline{"lookAtVolumes/100"},
     .limit = 12},
    {.what = "A frame with 1,000 trigger queries", .figure{"triggerQueries/1000", "allocations"}, .limit = 0},
    {.what = "1,000 trigger queries, against 100",
     .figure{"triggerQueries/1000"},
     .baseline{"triggerQueries/100"},
     .limit = 12},
};

}  // namespace
}  // namespace storyrt::bench
