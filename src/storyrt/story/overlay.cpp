/*
 * Draws debug text in up to two passes, switched by separate debug flags: time codes of the clips
 * being shown, and a status list of states, variables and events. Both passes walk the stage's
 * machines and hand lines to a `Rows`, which keeps the height reached so far and starts from zero
 * in each pass. A machine without a current state gets no line for a state.
 */
#include "storyrt/story/overlay.hpp"

#include <fmt/core.h>

#include "storyrt/host/render_debug.hpp"
#include "storyrt/host/time.hpp"
#include "storyrt/stage/scene_player.hpp"

namespace storyrt {
namespace {

constexpr std::size_t longestEventId = 230;

/// Writes rows of text down the left edge of the screen.
class Rows {
public:
    // The row height is the scaled font size plus one: size 10 at scale 2 gives 21. The same step
    // serves as the indent of `addIndented`.
    Rows(host::RenderDebug& drawing, int fontsize, const Color& color, double scale)
        : drawing_(drawing), font_(debugFont(fontsize)), color_(color), scale_(scale), step_(fontsize * scale + 1) {}

    void add(std::string_view text) { draw(0, text); }
    void addIndented(std::string_view text) { draw(step_, text); }

private:
    void draw(double x, std::string_view text) {
        drawing_.text({x, y_}, {.font = font_, .color = color_, .scale = scale_, .align = host::Align::center}, text);
        y_ += step_;
    }

    host::RenderDebug& drawing_;
    std::string font_;
    Color color_;
    double scale_;
    double step_;
    double y_ = 0;
};

/// The frame of the authored sequence that the state shows, when it plays a clip.
std::optional<double> sourceFrame(const FSMState& state) {
    if (!state.sceneplayer || !state.sceneplayer->hasAnimation()) return std::nullopt;
    return state.sceneplayer->getSourceFrame();
}

void drawTimeCodes(Stage& stage) {
    const auto& debug = stage.debug();
    Rows rows(stage.host().renderDebug(), debug.displayTimeCodeTextSize, debug.displayTimeCodeTextColor, 1);
    for (const auto& machine : stage.machines().list()) {
        const auto* state = machine->currstate();
        if (const auto frame = state ? sourceFrame(*state) : std::nullopt) {
            // The second argument is the width of the zero padding: frame 42 with a padding of 5
            // in the state Intro gives "[00042][Intro]".
            rows.add(fmt::format("[{:0{}}][{}]", toInt(*frame), debug.displayTimeCodeZeroPadding, state->name()));
        }
    }
}

std::string describe(const FSM& machine, const FSMState& state, double timescale) {
    const auto frame = sourceFrame(state);
    return fmt::format("{} - {} [total: {:.2f}s local: {:.2f}s{} scale: {} loops: {}]", machine.name(), state.name(),
                       state.totalTime(), state.localTime(), frame ? " frame: " + toText(*frame) : "",
                       toText(timescale), state.loopcounter());
}

// An empty list writes nothing, not even its heading.
void addVariables(Rows& rows, const Variables& variables, std::string_view heading = {}) {
    const auto list = variables.list();
    if (!list.empty() && !heading.empty()) rows.add(heading);
    for (const auto& [name, value] : list) rows.addIndented(name + ": " + toText(value));
}

void drawStatus(Stage& stage) {
    const auto& debug = stage.debug();
    auto& host = stage.host();
    Rows rows(host.renderDebug(), debug.fontsize, debug.textcolor, host.platform().isMobile() ? 2 : 1);

    rows.add("[" + host.renderDebug().fpsString() + "]");
    for (const auto& machine : stage.machines().list()) {
        if (const auto* state = machine->currstate()) rows.add(describe(*machine, *state, host.time().timescale()));
        // Listed even when the machine has no current state and so no row of its own.
        if (debug.showVariables) addVariables(rows, machine->vars);
    }
    if (debug.showVariables) addVariables(rows, stage.vars(), "Global variables:");

    if (!debug.showBroadcastEvents) return;
    // Reached only past the check above, so with the flag off the events are not taken here. The
    // local list must outlive the loop, which views its texts without copying them.
    const auto events = stage.takeBroadcastEvents();
    if (!events.empty()) rows.add("Broadcast events:");
    for (const std::string_view event : events) rows.addIndented(event.substr(0, longestEventId));
}

}  // namespace

void drawInfo(Stage& stage) {
    if (stage.debug().displayTimeCode) drawTimeCodes(stage);
    if (stage.debug().showsInfo()) drawStatus(stage);
}

}  // namespace storyrt
