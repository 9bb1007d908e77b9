/*
 * Checks how Events passes a notification to the observers listening for it, and which calls of
 * Log get through its switches. Observers keep their methods by name, and Events looks the method
 * up when something is sent. The fixture's listeners write their name and first argument into one
 * shared list, so its order is the order of delivery.
 */
#include "storyrt/foundation/events.hpp"

#include <gmock/gmock.h>

#include "support/recorded_log.hpp"

namespace storyrt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct Notifications : testing::Test {
    std::unique_ptr<Observer> listener(const std::string& name) {
        auto observer = std::make_unique<Observer>(name);
        observer->methods["ping"] = [this, name](const auto& arguments) {
            heard.push_back(name + toText(arguments.at(0)));
        };
        events.listen(*observer, "ping");
        return observer;
    }

    // Each of these three is built on the one before it, so their order matters.
    test::RecordedLog recorded;
    Log log{recorded};
    Events events{log};
    std::vector<std::string> heard;
};

TEST_F(Notifications, EachObserverHearsOnceUntilItStops) {
    const auto a = listener("a"), b = listener("b");
    // Listening twice still means hearing once.
    events.listen(*a, "ping");
    events.send("ping", {1});
    events.send("other");
    events.stopListening(*a, "ping");
    events.send("ping", {2});
    EXPECT_THAT(heard, ElementsAre("a1", "b1", "b2"));
    EXPECT_THAT(recorded.lines, IsEmpty());
}

TEST_F(Notifications, MistakesAreLoggedAndTheOthersStillHear) {
    Observer deaf("deaf");
    events.listen(deaf, "");
    // Accepted without complaint; the missing method is noticed when "ping" is sent.
    events.listen(deaf, "ping");
    const auto a = listener("a");
    events.send("");
    events.send("ping", {1});
    EXPECT_THAT(heard, ElementsAre("a1"));
    EXPECT_THAT(recorded.errors, ElementsAre("Null name specified for notification in Listen.",
                                             "Null name sent to Send.", "Cannot call ping on observer deaf"));
}

TEST_F(Notifications, AMethodMayDestroyRemoveAndAddObservers) {
    auto a = listener("a"), b = listener("b"), c = listener("c"), d = listener("d");
    a->methods["ping"] = [&](const auto&) {
        // This destroys the observer whose method is running, so the lines below rely on send
        // still holding the function.
        a.reset();
        events.stopListening(*c, "ping");
        // The old b is gone before its turn, and the new one first hears the next send, hence
        // "new2" but no "new1".
        b = listener("new");
    };
    events.send("ping", {1});
    events.send("ping", {2});
    EXPECT_THAT(heard, ElementsAre("d1", "d2", "new2"));
}

TEST(Log, SwitchesSilenceAllButFatalAndDebug) {
    test::RecordedLog recorded;
    Log log(recorded);
    log.warnings = false;
    log.warning("silent");
    log.hook("draw");
    log.enable = false;
    log.message("silent");
    log.error("silent");
    log.fatal("fatal");
    log.debug("here");
    // A debug message writes two entries, its text and a stack trace.
    EXPECT_THAT(recorded.lines, ElementsAre("[C] : draw", "fatal", "here", StartsWith("stack traceback:")));
}

}  // namespace
}  // namespace storyrt
