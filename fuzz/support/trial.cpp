#include "support/trial.hpp"

#include "storyrt/story/display_setup.hpp"
#include "support/check.hpp"
#include "support/specimen.hpp"

namespace storyrt::fuzz {

void ErrorLog::write(Severity severity, std::string_view text) {
    if (severity >= Severity::Error) lastError = text;
    if (isVerbose()) print(text);
}

// The deadline counts processor time, as std::clock does: one second from construction, or 100
// when verbose.
Trial::Trial(const Device& device)
    : engine_({.log = log_,
               .packageFolder = specimen().scratch().package(),
               .workingFolder = specimen().scratch().work(),
               .width = 32,
               .height = 18,
               .display = device.display,
               .settings = device.settings,
               .features = device.features,
               .gui = device.gui}),
      deadline_(std::clock() + CLOCKS_PER_SEC * (isVerbose() ? 100 : 1)) {}

Trial::~Trial() {
    // Termination comes first, so that a host object still alive afterwards counts as a leak. The
    // folder is checked last, which covers files written during termination too.
    engine_.terminate();
    checkNothingFailed();
    check(engine_.liveObjects() == 0, "no host object outlives the story");
    specimen().scratch().clean();
}

bool Trial::start(const Value& globals) {
    Environment& environment = runtime_.environment();
    environment.def.replace({globals["def"], globals["debug"]});
    environment.debug.read({globals["debug"], "debug", environment.log});
    // The player refuses these, the last as the story starts.
    const auto& def = environment.def;
    if (!def.story().table() || !checkRenderGraphs(def) || !hasDefaultRenderGraph(def)) return false;

    engine_.initialize(runtime_.application());
    checkNothingFailed();
    return true;
}

void Trial::startSpecimen() {
    check(start(specimen().globals()), "the specimen starts");
    frames(8);
}

void Trial::frames(int count, double seconds) {
    for (int frame = 0; frame < count && !isOverdue(); ++frame) {
        engine_.runFrame(seconds);
        // Pictures of any size are slow, and would all be alike.
        host::DiskCapture& capture = engine_.renderManager().state.diskCapture;
        capture.width = capture.height = 8;
        checkNothingFailed();
    }
}

void Trial::checkNothingFailed() const {
    if (runtime_.failed()) check(false, "no error escapes; the latest was: " + log_.lastError);
}

}  // namespace storyrt::fuzz
