/*
 * Checks condition expressions by letting them guard actions and looking at which actions ran.
 * expectAnswers() writes one action per condition into a single looping state, lets the caller
 * bring the story into shape, broadcasts "ask" and reads one global variable per condition. All
 * conditions of a test therefore see the same moment and the same device, and one that holds
 * leaves its variable set for good. The warnings raised while asking are returned, so that tests
 * can tell a plain false from a wrongly written condition.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/test_story.hpp"

namespace storyrt::test {
namespace {

// One condition as Lua source, pasted unquoted into the script, and the answer expected of it.
struct Case {
    const char* condition;
    bool holds;
};

/// Asks each condition of one story, after `prepare` has brought that into shape. Gives the warnings of the asking.
std::vector<std::string> expectAnswers(const std::vector<Case>& cases, const std::function<void(TestStory&)>& prepare,
                                       std::string_view definitions = "") {
    std::string actions;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Condition number i guards an action that sets the variable "c" followed by i, so c0
        // belongs to the first case. Doubled braces are Lua's, and the single ones are filled in.
        actions += fmt::format(
            R"({{onevent = "ask", condition = {}, command = {{"setGlobalVariableOp", {{"c{}", "Set", 1}}}}}},)",
            cases[i].condition, i);
    }
    TestStory test(
        fmt::format(R"({} machine("Main", {{start = {{duration = 2, looping = true, actions = {{segment, {}}}}}}}))",
                    definitions, actions),
        {.fps = 4});
    prepare(test);
    // Warnings from loading and from `prepare` are left out by remembering where the list stood.
    const auto before = test.log.warnings.size();
    test.story.broadcast("ask");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The action ran only if its condition held, so the mere presence of the variable is the
        // answer.
        EXPECT_EQ(test.var(fmt::format("c{}", i)).present(), cases[i].holds) << cases[i].condition;
    }
    return {test.log.warnings.begin() + static_cast<std::ptrdiff_t>(before), test.log.warnings.end()};
}

// Eighteen frames of a quarter second make 4.5 seconds in total and 0.5 in the current pass.
// Ranges include their start but not their end, while beforeTime and afterTime both hold at the
// exact bound. A time range without an end stays open, but a single loop number means that pass
// alone, and passes count from 0. Times are local to the pass by default; "total" and unknown
// words use the whole time, so beforeTime 0.5 fails at 4.5.
TEST(Conditions, TimeAndLoopBounds) {
    // Half a second into the third pass.
    expectAnswers({{R"({"inTimeRange", {0.5, 1}})", true},
                   {R"({"inTimeRange", {0, 0.5}})", false},
                   {R"({"inTimeRange", {0.25}})", true},
                   {R"({"inTimeRange", {4, 5, "total"}})", true},
                   {R"({"beforeTime", {0.5}})", true},
                   {R"({"beforeTime", {0.5, "anything else"}})", false},
                   {R"({"afterTime", {0.5, "local"}})", true},
                   {R"({"afterTime", {0.75}})", false},
                   {R"({"afterTime"})", false},
                   {R"({"inLoopRange", {2}})", true},
                   {R"({"inLoopRange", {1}})", false},
                   {R"({"inLoopRange", {0, 2}})", false},
                   {R"({"AND"})", true},
                   {R"({"OR", {false}})", true}},
                  [](TestStory& test) { test.frames(18); });
}

// Button names are case-sensitive, an unknown controller answers false, and the extra `true` asks
// whether the change is new rather than whether the button is down or up. So the Touchpad, pressed
// a frame earlier, fails with it, and RightTrigger1 passes.
TEST(Conditions, TheDeviceAndItsButtons) {
    expectAnswers({{R"({"deviceDisplayType", {"Stereo"}})", true},
                   {R"({"deviceDisplayType", {"Mono"}})", false},
                   {R"({"displayPlaneIsCalibrated"})", true},
                   {R"({"renderToDiskMode"})", false},
                   {R"({"controllerButtonDown", {"Any", "Touchpad"}})", true},
                   {R"({"controllerButtonDown", {"Controller0", "Touchpad", true}})", false},
                   {R"({"controllerButtonDown", {"Controller1", "Touchpad"}})", false},
                   {R"({"controllerButtonDown", {"Controller0", "RightTrigger1", true}})", true},
                   {R"({"controllerButtonDown", {"Nobody", "Touchpad"}})", false},
                   {R"({"controllerButtonDown", {"Any", "touchpad"}})", false},
                   {R"({"controllerButtonUp", {"Controller0", "A"}})", true},
                   {R"({"controllerButtonUp", {"Controller0", "A", true}})", false},
                   {R"({"deviceModel", {"M1"}})", true},
                   {R"({"deviceId", {"M1"}})", false},
                   {R"({"matchCapability", {"android.os.Build.MODEL", "M1"}})", true}},
                  [](TestStory& test) {
                      test.engine.displayDevice().state.planeCalibrated = true;
                      // deviceModel and matchCapability both read this entry. The device id has an
                      // entry of its own, which isn't set here, so "M1" doesn't match it.
                      test.engine.storyManager().state.capabilities["android.os.Build.MODEL"] = "M1";
                      test.input(R"({"display": "headset", "button": "TOUCHPAD", "down": true})");
                      test.frames();
                      // A press counts as new only in the frame that delivers it, and
                      // expectAnswers() asks after that frame. The hook therefore asks during the
                      // input event itself. It is added after the Touchpad's frame, so that press
                      // is already old. As both rounds of asking can set variables, a case
                      // expected to be false must be false in both.
                      test.story.dispatcher().addEventHook("input",
                                                           [&test](auto&&...) { test.story.broadcast("ask"); });
                      test.input(R"({"button": "TR1", "down": true})");
                      test.frames();
                  });
}

TEST(Conditions, OtherStoriesAndTheNetwork) {
    // A story being installed counts as uninstalled and as in progress at once, and a progress
    // bound holds once it is reached: 50 passes and 50.5 doesn't. Unknown status words answer
    // false. State lists are split at commas and spaces, empty entries are skipped, and one state
    // that isn't cached makes the whole answer false.
    expectAnswers({{R"({"launcherInstallStatus", {"a", "Installed"}})", true},
                   {R"({"launcherInstallStatus", {"b", "Uninstalled"}})", true},
                   {R"({"launcherInstallStatus", {"b", "InstallInProgress"}})", true},
                   {R"({"launcherInstallStatus", {"b", "Soon"}})", false},
                   {R"({"launcherInstallProgress", {"b", 50}})", true},
                   {R"({"launcherInstallProgress", {"b", 50.5}})", false},
                   {R"({"networkStatus", {"Any", "Connected"}})", true},
                   {R"({"networkStatus", {"Wifi", "Disconnected"}})", true},
                   {R"({"networkStatus", {"Any", "Whatever"}})", false},
                   {R"({"storyLaunchedFromDeeplink", {"a"}})", true},
                   {R"({"storyLaunchedFromDeeplink", {"b"}})", false},
                   {R"({"areStatesCached", {" ,, "}})", true},
                   {R"({"areStatesCached", {"Main:a,, Main:b"}})", true},
                   {R"({"areStatesCached", {"Main:a Main:far,"}})", false}},
                  [](TestStory& test) {
                      auto& manager = test.engine.storyManager();
                      manager.finishInstall("a");
                      manager.installStory("b");
                      manager.emulateStoryInstallProgress("b", 50);
                      // Only the wifi is switched off, so "Any" network still counts as connected.
                      manager.state.wifi = false;
                      manager.state.deeplinked.insert("a");
                      manager.withhold("Main:far");
                  });
}

TEST(Conditions, LeftOutArgumentsTakeTheirOwnDefaults) {
    // Offline, a variable named by the empty text, and a button held on every controller.
    const auto warnings = expectAnswers({{R"({"networkStatus", {"Any"}})", true},
                                         {R"({"networkStatus"})", true},
                                         {R"({"launcherInstallStatus", {nil, "Uninstalled"}})", true},
                                         {R"({"launcherInstallStatus", {"a"}})", false},
                                         {R"({"compareGlobalVariableOp", {nil, "Undefined"}})", true},
                                         {R"({"compareGlobalVariableOp", {nil, "Equals", "@nowhere"}})", true},
                                         {R"({"compareGlobalVariableOp", {"", "Defined"}})", true},
                                         {R"({"compareGlobalVariableOp", {""}})", false},
                                         {R"({"controllerButtonDown"})", false},
                                         {R"({"controllerButtonDown", {nil, "Grip"}})", false},
                                         {R"({"controllerButtonUp", {"Any"}})", false},
                                         {R"({"deviceDisplayType"})", false},
                                         {R"({"deviceId"})", true},
                                         {R"({"lookingAt", {nil, "None", 0, "False"}})", false},
                                         {R"({"inTimeRange"})", true}},
                                        [](TestStory& test) {
                                            test.engine.storyManager().state.network = false;
                                            test.engine.storyManager().state.capabilities["android.os.Build.DEVICE"] =
                                                "";
                                            test.story.vars().set("", 1);
                                            test.input(R"({"button": "GRIP", "down": true})");
                                            test.frames();
                                        });
    // False answers are among the cases, so the empty list shows that they come from the defaults
    // and not from a complaint.
    EXPECT_THAT(warnings, testing::IsEmpty()) << "an argument with a default of its own may be left out";
}

TEST(Conditions, LeftOutArgumentsWithoutADefaultWarn) {
    const auto warnings = expectAnswers({{R"({"beforeTime"})", false},
                                         {R"({"launcherInstallProgress", {"b"}})", false},
                                         {R"({"areStatesCached"})", false}},
                                        [](TestStory& test) {
                                            // Story "b" is being installed, so its progress
                                            // condition is false for want of a number and not for
                                            // want of a story.
                                            test.engine.storyManager().installStory("b");
                                            test.frames();
                                        });
    EXPECT_THAT(warnings, testing::Each(testing::HasSubstr("found nothing")));
    // Needed beside Each, which an empty list would also satisfy.
    EXPECT_EQ(warnings.size(), 3);
}

TEST(Conditions, TheViewersPoseAndGaze) {
    // The camera stands at height 100 and is turned 40 degrees to the right. The trigger at (8,
    // -10) lies about 38.7 degrees to the right, within its radius of 2 of the line of sight,
    // while the one at (0, 10) is behind the camera.
    constexpr std::string_view definitions = R"(
        def.cameras.MainCameraRig = {type = "Transform"}
        def.cameras.MainCamera.transform = {position = Vector3(0, 100, 0), rotation = Quaternion(Vector3(0, 1, 0), math.rad(-40))}
        local function trigger(x, z)
            return {type = "Transform", components = {{type = "LookAtTrigger", volumes = {{offset = Vector3(x, 100, z), radius = 2}}}}}
        end
        def.triggers = {seen = trigger(8, -10), unseen = trigger(0, 10)})";
    // Height bounds include both ends, so 100 to 100 holds. The last bound of userIsSeated limits
    // the yaw: 45 admits the camera's 40 degrees and 39 doesn't. Asking with "False" means not
    // looking, which holds for the unseen trigger but not for a missing one, and can carry a time
    // bound as well.
    expectAnswers(
        {{R"({"headHeight", {100, 100}})", true},
         {R"({"headHeight", {101}})", false},
         {R"({"userIsSeated", {80, 130, 30, 45, 45}})", true},
         {R"({"userIsSeated", {80, 130, 30, 45, 39}})", false},
         {R"({"userIsSeated", {80, 99}})", false},
         {R"({"lookingAt", {"seen"}})", true},
         {R"({"lookingAt", {"seen", "GreaterThan", 1}})", true},
         {R"({"lookingAt", {"seen", "LessThan", 1}})", false},
         {R"({"lookingAt", {"unseen"}})", false},
         {R"({"lookingAt", {"unseen", "None", 0, "False"}})", true},
         {R"({"lookingAt", {"unseen", "GreaterThan", 9, "False"}})", false},
         {R"({"lookingAt", {"missing", "None", 0, "False"}})", false}},
        [](TestStory& test) {
            // Triggers are only defined by the script and must exist before the gaze can be
            // measured.
            test.story.findOrCreate("seen");
            test.story.findOrCreate("unseen");
            // Eight frames are about two seconds: longer than the 1 that "seen" is asked for and
            // shorter than the 9 for "unseen".
            test.frames(8);
        },
        definitions);
}

}  // namespace
}  // namespace storyrt::test
