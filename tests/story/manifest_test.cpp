/*
 * Generates the streaming manifest from stories that are loaded but not started, and compares the
 * XML, the log and the failures. The generator walks each state machine from its first state,
 * gathers the files that the states need, and takes the textures of a model from the Lua module of
 * materials beside it. That module is read as data and not run, which the last test covers on its
 * own.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "storyrt/story/manifest/material_reader.hpp"
#include "storyrt/story/manifest/streaming.hpp"
#include "support/test_story.hpp"

namespace storyrt::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The script has run but the story is not initialized, which is enough for the generator. A test
// that needs more calls initialize() itself.
const StoryOptions loadedOnly{.until = StoryOptions::Until::Loaded};

// Main starts in b, so b has order 1 and a has order 2, while chunks go by name: a is 1, b is 2.
// Nothing leads to lost, so it keeps order 0 and has no duration. State b can be left after its 8
// s at the earliest, but a is left on an event, which may come at once, so its minimum is 0.
TEST(Manifest, ListsEachStatesFilesAndTheOrderInWhichItIsReached) {
    TestStory test(R"(
        def.cameras.MainCameraRig = {model = "p:rig.vkd", animation = {b = {"p:rig_b.vkn"}}}
        def.actors.tree = {model = "p:tree.vkd"}
        def.audioclips = {wind = {"p:<wind> & \"rain\".wav"}}
        def.rgraph.defaultrg.animation = {glow = {"p:glow.vkn"}}
        machine("Main", {
            b = {active = {"tree", "wind", "tree"}, duration = 8, transitions = {{dest = "a"}}},
            a = {duration = 8, transitions = {go("x", "gone"), go("y", "b")}},
            lost = {},
        }, "b")
        table.insert(def.story.statemachines, {"Empty"}))",
                   loadedOnly);
    // The module lies where the model does, with "p:" read as the folder p. The parameter called
    // name is no texture, so bark.png must not appear.
    test.folder.write("raw/p/tree.lua",
                      R"(materials = {{parameters = {diffuse = "p:bark.dds", name = "p:bark.png"}}})");

    ASSERT_TRUE(generateStreamingData(test.runtime.environment()));
    EXPECT_THAT(test.log.warnings, ElementsAre("State Main:lost unreachable"));
    // Resources are sorted and listed once, though b names tree twice. The camera's model is in
    // each chunk, but rig_b.vkn is just in that of b, the state its clip is named after. The
    // transition to gone is kept although no such state exists.
    EXPECT_EQ(test.folder.read("raw/streaming-assets.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>
<StoryManifest>
	<Chunks>
		<Chunk ID="0">
			<Resource Name="common/fonts/courier_default_14.fnt"/>
			<Resource Name="p/glow.vkn"/>
			<Resource Name="p/rig.vkd"/>
		</Chunk>
		<Chunk ID="1">
			<Resource Name="p/rig.vkd"/>
		</Chunk>
		<Chunk ID="2">
			<Resource Name="p/&lt;wind&gt; &amp; &quot;rain&quot;.wav"/>
			<Resource Name="p/bark.dds"/>
			<Resource Name="p/rig.vkd"/>
			<Resource Name="p/rig_b.vkn"/>
			<Resource Name="p/tree.vkd"/>
		</Chunk>
		<Chunk ID="3">
			<Resource Name="p/rig.vkd"/>
		</Chunk>
	</Chunks>
	<StateMachines>
		<StateMachine Name="Main" Root="Main_autoload">
			<States>
				<State Name="Main_autoload" Order="0" MinDuration="0">
					<Chunks>
						<ChunkID>0</ChunkID>
					</Chunks>
					<Transitions>
						<Transition To="b"/>
					</Transitions>
				</State>
				<State Name="a" Order="2" MinDuration="0.00">
					<Chunks>
						<ChunkID>1</ChunkID>
					</Chunks>
					<Transitions>
						<Transition To="gone"/>
						<Transition To="b"/>
					</Transitions>
				</State>
				<State Name="b" Order="1" MinDuration="8.00">
					<Chunks>
						<ChunkID>2</ChunkID>
					</Chunks>
					<Transitions>
						<Transition To="a"/>
					</Transitions>
				</State>
				<State Name="lost" Order="0">
					<Chunks>
						<ChunkID>3</ChunkID>
					</Chunks>
				</State>
			</States>
		</StateMachine>
		<StateMachine Name="Empty" Root="Empty_autoload">
		</StateMachine>
	</StateMachines>
</StoryManifest>
)");
}

// The state start has number 1 in both machines, so later gets 2 and not 3. If the walk of Two
// stopped at start because One had been there, later would stay at 0 as unreachable.
TEST(Manifest, MachinesShareTheNumberOfAStateNameAndAreEachFollowed) {
    TestStory test(R"(
        machine("One", {start = {}})
        machine("Two", {start = {transitions = {go("x", "later")}}, later = {}}))",
                   loadedOnly);
    // Writing a file first creates the raw folder, which the generator needs in order to write
    // there.
    test.folder.write("raw/streaming-assets.xml", "old");
    ASSERT_TRUE(generateStreamingData(test.runtime.environment()));
    EXPECT_THAT(test.folder.read("raw/streaming-assets.xml"), HasSubstr(R"(<State Name="later" Order="2">)"));
}

TEST(Manifest, ReadsNothingOutsideTheRawFolderAndReportsAFailedWrite) {
    TestStory test(R"(
        def.actors.spy = {model = "..:secret.vkd"}
        machine("Main", {start = {active = {"spy"}}}))",
                   loadedOnly);
    // There is no raw folder yet, so the manifest cannot be created.
    EXPECT_FALSE(generateStreamingData(test.runtime.environment()));
    EXPECT_EQ(test.log.count("Unable to create asset file:"), 1);

    // The model "..:secret.vkd" would lead out of raw to this very file, and hidden.dds would show
    // in the manifest if it were read.
    test.folder.write("secret.lua", R"(materials = {{parameters = {"p:hidden.dds"}}})");
    test.folder.write("raw/streaming-assets.xml", "old");
    ASSERT_TRUE(generateStreamingData(test.runtime.environment()));
    EXPECT_THAT(test.folder.read("raw/streaming-assets.xml"), Not(HasSubstr("hidden")));
}

// The script empties the table of render graphs. The manifest can do without one, but initialize()
// throws.
TEST(Manifest, NeedsNoRenderGraphThoughPlayingDoes) {
    TestStory test(R"(def.rgraph = {} machine("Main", {start = {}}))", loadedOnly);
    test.folder.write("raw/streaming-assets.xml", "old");
    EXPECT_TRUE(generateStreamingData(test.runtime.environment()));
    EXPECT_THROW(test.initialize(), std::runtime_error);
    EXPECT_THAT(test.log.errors.back(), HasSubstr(R"(no render graph "defaultrg")"));
}

// The product is 532,400 entries against a limit of 500,000.
TEST(Manifest, RefusesWhatPassesTheLimitsOfPlaying) {
    // Each of the states lists every actor. Their long names weigh 11 entries each, and 220 * 220 * 11 passes the limit
    // that playing enforces.
    TestStory test(R"(
        local names, states = {}, {}
        for i = 1, 220 do
            names[i] = ("a"):rep(1280) .. i
            def.actors[names[i]] = {model = "p:" .. i .. ".vkd"}
        end
        for i = 1, 220 do states["s" .. i] = {active = names} end
        machine("Main", states, "s1"))",
                   loadedOnly);
    const auto written = generateStreamingData(test.runtime.environment());
    ASSERT_FALSE(written);
    EXPECT_THAT(written.failure().message, HasSubstr("limits"));
    EXPECT_EQ(test.log.count("more than 500000 entries"), 1);
    // Nothing is left on the disk, not even a part of a manifest.
    EXPECT_FALSE(std::filesystem::exists(test.folder / "raw/streaming-assets.xml"));
}

// The table is shared, but each state that names it pays for walking it again.
TEST(Manifest, ChargesEachWalkOfAClipListToTheSameLimits) {
    // 200 states name one table of 4,000 clips: 800,000 entries to walk, though the clips name no file.
    TestStory test(R"(
        local clips, states = {}, {}
        for i = 1, 4000 do clips[i] = {} end
        def.audio.big = {type = "AudioTable", clips = clips}
        for i = 1, 200 do states[("s%03d"):format(i)] = {active = {"big"}} end
        machine("Main", states, "s001"))",
                   loadedOnly);
    const auto written = generateStreamingData(test.runtime.environment());
    ASSERT_FALSE(written);
    EXPECT_EQ(written.failure().message, "No manifest: the state machines pass the limits of the content");
    // After 124 states the clips come to 496,000 entries; the 4,000 of s125 make 500,000, and the
    // entries of the states themselves carry the sum past the limit. The names are padded to three
    // digits so that their sorted order is also their numeric order.
    EXPECT_EQ(test.log.count("more than 500000 entries"), 1);
    // It stops at the state whose walk passes the limit, long before the last.
    EXPECT_EQ(
        test.log.count("def.story.statemachines[1][2].s125.active: the state machines have more than 500000 entries"),
        1)
        << testing::PrintToString(test.log.errors);
}

TEST(MaterialReader, ReadsTheDataOfAModuleAndRefusesCode) {
    // Comments, both separators, both kinds of quotes, long strings, hexadecimal numbers, bare
    // names and a call such as Color(...) pass as data. Of the values, just the two texture names
    // come out, in the order of the materials.
    const auto materials = readMaterials(R"(-- A comment
        version = 1.5e-3;
        materials = { --[[ another
            one ]]
            {name = 'a', format = PF_RGBA8, parameters = {["base map"] = "p:a.dds", tint = Color(1, -0.5, 0x10, 1)}},
            {parameters = {normal = [[p:b.dds]]; lit = true,}},
        })");
    ASSERT_TRUE(materials) << materials.failure().message;
    EXPECT_THAT(texturesOf(*materials), ElementsAre("p:a.dds", "p:b.dds"));

    // Text without a materials table, arithmetic, statements and unfinished tables are refused.
    // The loop would hang if it were run, and 100,000 open braces must not exhaust the stack.
    const std::string refused[] = {"",
                                   "materials = 3",
                                   "materials = {",
                                   "materials = {'open}",
                                   "materials = {1 + 1}",
                                   "os.exit(1)",
                                   "while true do end",
                                   "materials = " + std::string(100'000, '{')};
    for (const auto& text : refused) EXPECT_FALSE(readMaterials(text)) << text.substr(0, 30);
}

}  // namespace
}  // namespace storyrt::test
