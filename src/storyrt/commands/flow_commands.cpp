/*
 * Registers the commands that send events, steer playback and produce output such as log lines,
 * drawn text and data points. Each registered lambda holds the story by reference and reads its
 * arguments by position, so the order of a parameter list and the indexes in its handler must
 * change together. Arguments that a handler refuses end in a warning on the call and leave the
 * story as it was. A checkpoint is the one piece of work put off to the scheduler; the other
 * handlers act within the call. What has to be remembered between calls is kept in the marks
 * reached through the calling state, or in the ticket that the checkpoint command owns.
 */
#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/core.h>

#include "storyrt/camera/rig/camera_rig_controller.hpp"
#include "storyrt/commands/families.hpp"
#include "storyrt/fsm/fsm.hpp"
#include "storyrt/host/analytics.hpp"
#include "storyrt/host/renderer.hpp"
#include "storyrt/host/system.hpp"
#include "storyrt/host/time.hpp"

namespace storyrt {
namespace {

using namespace parameters;

/// Each waiting task holds a copy, so its use count is right however the tasks end.
using Ticket = std::shared_ptr<char>;
/// They are all written in one frame.
constexpr long maxWaitingCheckpoints = 100;

// Accepts a text only if "://" follows the scheme. Without that separator `find` gives npos,
// `substr` takes the whole text, and the size test fails, so a bare "http" is refused. The
// comparison ignores case: "HTTPS" before the separator is accepted.
bool isWebAddress(std::string_view url) {
    std::string scheme(url.substr(0, url.find("://")));
    // The parameter is an unsigned char because `std::tolower` is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII.
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme.size() < url.size() && (scheme == "http" || scheme == "https");
}

void viewUrl(Story& story, const Call& call) {
    if (isWebAddress(call.text(0))) {
        story.host().system().viewUrl(call.text(0));
    } else {
        call.warn("only http and https addresses are opened");
    }
}

void broadcastRandomEvent(Story& story, const Call& call) {
    const int count = call.integer(1);
    // With a count below 1 there would be no number to draw.
    if (count < 1) return call.warn("the number of events must be at least 1");
    // Adding 1 makes the numbering start at 1. With a count of 4 and a random value of 0.5 the
    // product is 2 and the number is 3, so the base name "Door" broadcasts "Door3".
    const int drawn = 1 + toInt(story.host().system().random() * count);
    story.broadcast(fmt::format("{}{}", call.text(0), drawn));
}

// Writes a log line on every call, but sends to analytics on every call only in mode "off". In any
// other mode just the first call for a label is sent: a third call with "on" raises the count to
// 3, logs, and sends nothing.
void datapoint(Story& story, const Call& call) {
    const auto label = call.text(0);
    const auto mode = call.text(1, "on");
    story.log().message(fmt::format("Data point: '{}', Unique: '{}'", label, mode));
    // Counted before the mode is looked at, so calls made with "off" also use up the first time. A
    // new label starts from 0 and becomes 1 here.
    const auto count = ++call.state().notes.marks().datapointCount[std::string(label)];
    if (mode == "off" || count == 1) story.host().analytics().sendDatapoint(label);
}

// Leaves the saving to a scheduled task and returns at once. A label that is already marked is
// skipped, but the mark is set only after a save has succeeded, so a failed checkpoint can be
// tried again by a later call.
void checkpoint(Story& story, const Call& call, const Ticket& ticket) {
    const std::string label(call.text(0));
    if (call.state().notes.marks().checkpoints.contains(label)) return;
    // The registered command holds one copy of the ticket itself. With 99 tasks waiting the count
    // is 100 and the call passes; with 100 waiting it is 101 and the call is refused.
    if (ticket.use_count() > maxWaitingCheckpoints) return call.warn("too many checkpoints wait to be saved");

    const auto caption = call.findText(1);
    // The task runs after this call has ended, so it must not refer to `call`. It owns copies of
    // the label and the caption, and holds the state through a handle that can be tested later.
    // Its copy of the ticket is given back when the task is destroyed, whether or not it ran.
    story.scheduler().schedule(
        0, [&story, ticket, state = Handle(&call.state()), label, caption = caption ? Value(*caption) : Value()] {
            story.log().message("Checkpoint: '" + label + "'");
            // The save comes first and does not depend on the state. The state may be gone by now,
            // in which case the checkpoint is saved but there is nowhere left to mark it.
            if (story.saves().saveCheckpoint(label, caption) && state) state->notes.marks().checkpoints.insert(label);
        });
}

void setTimeScale(Story& story, const Call& call) {
    const double scale = call.number(0);
    // The test for finiteness is needed besides the sign: a NaN is not less than 0 and would pass
    // the second comparison. A scale of 0 is accepted.
    if (!std::isfinite(scale) || scale < 0) return call.warn("the time scale must be a finite number, 0 or more");
    story.host().time().setTimeScale(scale);
}

// Pauses the host's time and the story's audio with two separate calls. The message is optional,
// and an empty one is not logged.
void halt(Story& story, const Call& call) {
    if (const auto message = call.text(0); !message.empty()) story.log().message(message);
    story.host().time().pause();
    story.audio().pause();
}

void addEventCommands(Commands& commands, Story& story) {
    commands.add("broadcastEvent", {.label = "Broadcast Event", .category = Category::Story},
                 {event("Event", "The event to broadcast.")}, [&story](const Call& call) {
                     // The event is not a required parameter, so a call without one broadcasts
                     // nothing.
                     if (const auto id = call.findText(0)) story.broadcast(*id);
                 });
    commands.add("experimentalTouchEvent", experimental("Touch Broadcasts Event"),
                 {event("Event", "The event to broadcast if touch occurs.").required()}, [&story](const Call& call) {
                     // There may be no camera rig, and the command then does nothing.
                     if (const auto& rig = story.cameras().maincamerarigcontroller)
                         rig->experimentalTouchEvent(call.text(0));
                 });
    commands.add("experimentalRandomEvent", experimental("Broadcasts Random Event"),
                 {text("EventBaseName", "The base name of the random event.").required(),
                  number("numRandomEvents", 2,
                         "The maximum random number to generate, the value will be appended to the event base name.")
                      .required()},
                 [&story](const Call& call) { broadcastRandomEvent(story, call); });
}

void addPlaybackCommands(Commands& commands, Story& story) {
    commands.add("exit", {.label = "Exit", .category = Category::Story},
                 {text("Exit Message", "Optional exit message.")},
                 [&story](const Call& call) { story.exit(call.text(0)); });
    // The ticket is made once, at registration, and shared by every call of the command. Made anew
    // in each call, its use count would never show how many tasks are waiting.
    commands.add("checkpoint", {.label = "Checkpoint", .category = Category::Story},
                 {text("Label", "The label of the checkpoint.").required()},
                 [&story, ticket = std::make_shared<char>()](const Call& call) { checkpoint(story, call, ticket); });
    commands.add("setTimeScale", {.label = "Set Time Scale", .category = Category::Util},
                 {number("Time Scalar", 1,
                         "Set the global time scale multiplier. Use this to globally speed up or slow down time.")
                      .required()},
                 [&story](const Call& call) { setTimeScale(story, call); });
    commands.add("halt", {.label = "Halt Playback", .category = Category::Util},
                 {text("Pause Message", "Optional pause message.")}, [&story](const Call& call) { halt(story, call); });
    commands.add("mute", {.label = "Mute", .category = Category::Util},
                 {text("Story Graph", "Story graph to mute.").required()}, [&story](const Call& call) {
                     // The machine is looked up by name at each call, so it need not exist at
                     // registration. A name that is not found is passed over without a warning,
                     // here and in `unmute`.
                     if (const auto machine = story.machines().findFSM(call.text(0))) machine->mute();
                 });
    commands.add("unmute", {.label = "Unmute", .category = Category::Util},
                 {text("Story Graph", "Story graph to unmute.").required()}, [&story](const Call& call) {
                     if (const auto machine = story.machines().findFSM(call.text(0))) machine->unmute();
                 });
}

// Draws with the default style unless a fourth argument gives a definition with any of the keys
// font, color and scale. `font` is declared outside the block so that its text is still alive when
// the style is used for drawing.
void drawText(Story& story, const Call& call) {
    host::TextStyle style;
    std::string font;
    // Reading a definition allocates, and a caption is drawn in every frame.
    if (call.has(3)) {
        const Definition given(call.arg(3), call.place().path(), story.log());
        // Each lookup is given the value already in the style to fall back on, so a definition
        // that names only a color leaves the font and the scale as they were.
        font = given["font"].text(style.font);
        style = {.font = font, .color = given["color"].color(style.color), .scale = given["scale"].number(style.scale)};
    }
    story.host().renderer().drawText({call.number(0), call.number(1)}, style, call.text(2));
}

void addOutputCommands(Commands& commands, Story& story) {
    commands.add("drawText", {.label = "Draw Text", .category = Category::Util, .immediate = true},
                 {number("Position X", 0, "Position in screen coordinates.").required(),
                  number("Position Y", 0, "Position in screen coordinates.").required(),
                  text("Text", "Text to draw.").required()},
                 [&story](const Call& call) { drawText(story, call); });
    commands.add("logMessage", {.label = "Send Log Message", .category = Category::Util, .immediate = true},
                 {text("Message", "Message to log.").required()},
                 [&story](const Call& call) { story.log().message(call.text(0)); });
    commands.add("viewUrl", {.label = "View Url", .category = Category::Util},
                 {text("Uri", "Url to go to: only an http or https address is opened.")
                      .byDefault("https://example.org")
                      .required()},
                 [&story](const Call& call) { viewUrl(story, call); });
    // The default "on" appears again as the fallback inside the handler, and the two should stay
    // equal.
    commands.add("datapoint", {.label = "Data Point", .category = Category::Story},
                 {text("Data point", "The name of a data point of interest.").required(),
                  choice("Unique", "off|on", "on",
                         "If enabled, this data point will only be recorded upon the first activation of the state.")},
                 [&story](const Call& call) { datapoint(story, call); });
}

}  // namespace

void addFlowCommands(Commands& commands, Story& story) {
    addEventCommands(commands, story);
    addPlaybackCommands(commands, story);
    addOutputCommands(commands, story);
}

}  // namespace storyrt
