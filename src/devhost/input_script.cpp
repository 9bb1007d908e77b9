/*
 * Turns lines of JSON into changes to the engine that run later. A line is parsed and checked in
 * full when it is added, and its keys become closures over plain values, so a malformed line shows
 * up then and not in the middle of a run. The table of readers links a key to the function that
 * checks it and builds its closure. The closures of one line wait as a single entry under the
 * line's frame until `apply` reaches it. Inside, malformed input travels as an exception;
 * `addLine` turns it into a `Failure`.
 */
#include "devhost/input_script.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "devhost/engine.hpp"

namespace devhost {
namespace {

using namespace storyrt;
using Json = nlohmann::json;
using Effect = std::function<void(Engine&)>;

// Copying and dumping a `Json` value recurse once a level, so this also bounds the stack that
// `readEditor` needs.
constexpr int deepestNesting = 100;

// Not a `Json::exception`, so one thrown by the depth check passes both handlers in the
// constructor of `Line` and keeps its own message.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The fields of one line. Each reader throws `Malformed` for a value of another form.
class Line {
public:
    explicit Line(std::string_view text) {
        const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
            return depth <= deepestNesting ? true : throw Malformed("nested too deeply");
        };
        try {
            fields_ = Json::parse(text, limitDepth);
        } catch (const Json::out_of_range& error) {
            // Such as "number overflow parsing '1e999'".
            const std::string_view reason = error.what();
            // The text of the library's exceptions starts with an identifier in square brackets;
            // what follows "] " is the readable part. This handler has to stand before the one for
            // the base class, which would otherwise catch the error first.
            throw Malformed(fmt::format("a number out of range ({})", reason.substr(reason.find("] ") + 2)));
        } catch (const Json::exception&) {
            throw Malformed("not a JSON object");
        }
        // The parser also accepts a bare list, number or text as a whole document.
        if (!fields_.is_object()) throw Malformed("not a JSON object");
    }

    // Doesn't mark the key as read: a key that is merely asked about still fails in
    // `expectAllRead`. A key whose value is null counts as present.
    bool has(const char* key) const { return fields_.contains(key); }

    // A missing key is inserted as null, so a reader that requires it fails on the form: an "axis"
    // without a "value" gives "value" must be a number. The reference stays valid while other keys
    // are inserted, since the object is a map.
    const Json& any(const char* key) {
        read_.insert(key);
        return fields_[key];
    }

    bool flag(const char* key) { return expect(key, any(key).is_boolean(), "true or false"); }
    std::string text(const char* key) { return expect(key, any(key).is_string(), "a text"); }
    double number(const char* key) { return expect(key, any(key).is_number(), "a number"); }

    // Goes by the value and not by the spelling, so 3.0 passes as 3. The limits are checked before
    // the cast, which would be undefined for a double outside the range of the integer.
    std::int64_t whole(const char* key, double least, double most) {
        const double value = number(key);
        expect(key, value == std::floor(value) && value >= least && value <= most,
               fmt::format("a whole number from {} to {}", least, most));
        return static_cast<std::int64_t>(value);
    }

    Vector2 point(const char* key) {
        const Json& list = numbers(key, 2);
        return {list[0], list[1]};
    }
    Vector3 vector(const char* key) {
        const Json& list = numbers(key, 3);
        return {list[0], list[1], list[2]};
    }
    Quaternion rotation(const char* key) {
        const Json& list = numbers(key, 4);
        return {list[0], list[1], list[2], list[3]};
    }

    /// Empty for null.
    template <class T>
    std::optional<T> orNull(const char* key, T (Line::*reader)(const char*)) {
        // Null is tested before the reader runs, since the reader would reject it. Either way the
        // key counts as read.
        return any(key).is_null() ? std::nullopt : std::optional((this->*reader)(key));
    }

    /// A constant below `end`, named without its prefix.
    int constant(const char* key, const char* prefix, int end) {
        // An unknown name becomes `end` and so fails the same check as a constant that is too
        // large. With the prefix "KB_", "F12" is looked up as "KB_F12"; `readKey` passes one more
        // than that constant as `end`, so it is the last one allowed.
        const int value = host::findConstant(prefix + text(key)).value_or(end);
        expect(key, value < end, fmt::format("the name of a {} constant, without that prefix", prefix));
        return value;
    }

    const Json& expect(const char* key, bool holds, std::string_view form) {
        if (!holds) throw Malformed(fmt::format("\"{}\" must be {}", key, form));
        return any(key);
    }

    // Has to run after the readers, which mark what they use. It catches misspelt keys and also
    // known ones without their partner: in {"network": true, "pad": 1} no reader asks for "pad",
    // so the line is refused.
    void expectAllRead() const {
        for (const auto& field : fields_.items()) {
            if (!read_.contains(field.key())) throw Malformed(fmt::format("unexpected \"{}\"", field.key()));
        }
    }

private:
    const Json& numbers(const char* key, std::size_t count) {
        const Json& list = any(key);
        const bool holds = list.is_array() && list.size() == count &&
                           std::all_of(list.begin(), list.end(), [](const Json& item) { return item.is_number(); });
        return expect(key, holds, fmt::format("a list of {} numbers", count));
    }

    Json fields_;
    // The keys that a reader has asked for through `any`.
    std::set<std::string> read_;
};

int padOf(Line& line) {
    return line.has("pad") ? static_cast<int>(line.whole("pad", host::C_0, host::C_3)) : 0;
}

/// Holds or releases the button as "down" says; without it, presses it once.
template <class Select>
Effect buttonEffect(Line& line, int button, Select buttons) {
    // The closure keeps `buttons`, which picks the set of buttons, rather than a reference to the
    // set, because the engine is known only when the effect runs.
    if (!line.has("down")) return [=](Engine& engine) { buttons(engine.input()).press(button); };
    return [=, down = line.flag("down")](Engine& engine) { buttons(engine.input()).set(button, down); };
}

Effect readKey(Line& line) {
    const std::string name = line.text("key");
    const int key = line.constant("key", "KB_", host::KB_F12 + 1);
    // Modifiers are kept apart from the other keys, and the end of the name decides between them,
    // so left and right variants need no list of their own.
    const bool modifier =
        name.ends_with("SHIFT") || name.ends_with("CTRL") || name.ends_with("ALT") || name.ends_with("CMD");
    return buttonEffect(line, key,
                        [modifier](Input& input) -> Buttons& { return modifier ? input.modifiers() : input.keys(); });
}

Effect readButton(Line& line) {
    return buttonEffect(line, line.constant("button", "C_BUTTON_", host::C_BUTTON_MAX),
                        [pad = padOf(line)](Input& input) -> Buttons& { return input.controller(pad).buttons; });
}

// "down" belongs to the key, button or touch of its line if there is one, and this returns an
// empty effect, which `addLine` drops. Alone or beside "mouse" it sets the left mouse button. In
// {"mouse": [5, 8], "down": true} the pointer moves first, as "mouse" comes earlier in the table.
Effect readMouseButton(Line& line) {
    if (!line.has("mouse") && (line.has("key") || line.has("button") || line.has("touch"))) return {};
    return [down = line.flag("down")](Engine& engine) { engine.input().mouseButtons().set(host::MB_L_BUTTON, down); };
}

// Null and "down": false both pass on an empty position. The point is read before "down" is looked
// at, so its form is checked even when it is then discarded.
Effect readTouch(Line& line) {
    std::optional<Vector2> position = line.orNull("touch", &Line::point);
    if (line.has("down") && !line.flag("down")) position.reset();
    return [position](Engine& engine) { engine.input().touch(position); };
}

Effect readController(Line& line) {
    // Read before the test for null, so that "pad" counts as read on a line that disconnects.
    const int pad = padOf(line);
    if (line.any("controller").is_null()) return [pad](Engine& engine) { engine.input().disconnect(pad); };
    const auto kind = static_cast<host::GamepadClass>(line.constant("controller", "C_TYPE_", host::C_TYPE_MICRO + 1));
    return [pad, kind](Engine& engine) { engine.input().controller(pad).kind = kind; };
}

Effect readAxis(Line& line) {
    const int axis = line.constant("axis", "C_AXIS_", host::C_AXIS_MAX);
    // A value out of range is no error here: 1.5 becomes 1.
    const double value = std::clamp(line.number("value"), -1.0, 1.0);
    return [pad = padOf(line), axis, value](Engine& engine) { engine.input().controller(pad).axes[axis] = value; };
}

Effect readOrientation(Line& line) {
    return [pad = padOf(line), orientation = line.orNull("orientation", &Line::rotation)](Engine& engine) {
        engine.input().controller(pad).orientation = orientation;
    };
}

Effect readPosition(Line& line) {
    return [pad = padOf(line), position = line.orNull("position", &Line::vector)](Engine& engine) {
        engine.input().controller(pad).position = position;
    };
}

Effect readMouse(Line& line) {
    return [position = line.point("mouse")](Engine& engine) { engine.input().moveMouse(position); };
}

Effect readWheel(Line& line) {
    return [notches = line.number("wheel")](Engine& engine) { engine.input().turnWheel(notches); };
}

Effect readText(Line& line) {
    return [text = line.text("text")](Engine& engine) { engine.input().type(text); };
}

Effect readSensor(Line& line) {
    return [orientation = line.rotation("sensor")](Engine& engine) { engine.sensor().state.orientation = orientation; };
}

Effect readHead(Line& line) {
    return [head = line.orNull("head", &Line::vector)](Engine& engine) { engine.displayDevice().state.head = head; };
}

Effect readDisplay(Line& line) {
    const auto type = displayTypeNamed(line.text("display"));
    if (!type) throw Malformed(R"("display" must be "handheld", "headset" or "360")");
    return [type = *type](Engine& engine) { engine.displayDevice().state.type = type; };
}

Effect readNetwork(Line& line) {
    return [connected = line.flag("network")](Engine& engine) { engine.storyManager().state.network = connected; };
}

Effect readInstall(Line& line) {
    return [story = line.text("install")](Engine& engine) { engine.storyManager().finishInstall(story); };
}

Effect readWithhold(Line& line) {
    return [state = line.text("withhold")](Engine& engine) { engine.storyManager().withhold(state); };
}

Effect readDeliver(Line& line) {
    return [state = line.text("deliver")](Engine& engine) { engine.storyManager().deliver(state); };
}

// Takes a value of any form. A text is passed on as it is, without quotes; anything else is
// written back as compact JSON, so a command that is an object need not be escaped inside a text.
Effect readEditor(Line& line) {
    const Json& command = line.any("editor");
    return [text = command.is_string() ? command.get<std::string>() : command.dump()](Engine& engine) {
        engine.command(text);
    };
}

/// In the order in which the keys of one line apply.
constexpr std::pair<const char*, Effect (*)(Line&)> readers[] = {
    {"network", readNetwork},   {"install", readInstall}, {"withhold", readWithhold},
    {"deliver", readDeliver},   {"display", readDisplay}, {"sensor", readSensor},
    {"head", readHead},         {"key", readKey},         {"mouse", readMouse},
    {"down", readMouseButton},  {"touch", readTouch},     {"controller", readController},
    {"button", readButton},     {"axis", readAxis},       {"orientation", readOrientation},
    {"position", readPosition}, {"wheel", readWheel},     {"text", readText},
    {"editor", readEditor}};

}  // namespace

// Lines before a malformed one stay queued, and those after it in the same call are not read. The
// end of `lines` also ends a line, so a line split over two calls would be taken for two.
Result<> InputScript::add(std::string_view lines) {
    while (!lines.empty()) {
        const std::string_view line = lines.substr(0, lines.find('\n'));
        // The last line may lack its line break: for "ab" the step is min(3, 2), which keeps it
        // from running past the end.
        lines.remove_prefix(std::min(line.size() + 1, lines.size()));
        // Counted before blank lines are skipped, so that the number agrees with the one an editor
        // shows.
        ++lineNumber_;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        const Result<> added = addLine(line);
        if (!added) return Failure{fmt::format("{}: {}", lineNumber_, added.failure().message)};
    }
    return {};
}

Result<> InputScript::addLine(std::string_view text) try {
    Line line(text);
    // Without "frame" the line gets 0, which is below the least frame allowed, 1, so it applies at
    // the next call of `apply` and ahead of numbered lines. The upper limit lies below 2^53, up to
    // which a double holds whole numbers exactly.
    const std::int64_t frame = line.has("frame") ? line.whole("frame", 1, 1e15) : 0;
    std::vector<Effect> effects;
    // Follows the table and not the order of the keys in the text, which the parsed object doesn't
    // keep.
    for (const auto& [key, read] : readers) {
        if (Effect effect = line.has(key) ? read(line) : Effect()) effects.push_back(std::move(effect));
    }
    // Comes before anything is queued, so that a refused line leaves `waiting_` untouched.
    line.expectAllRead();
    // A line such as {} or {"frame": 5} is valid but adds nothing to the count of `waiting`.
    if (effects.empty()) return {};
    // A multimap puts a new entry after those with an equal key, which keeps lines of one frame in
    // their order.
    waiting_.emplace(frame, [effects = std::move(effects)](Engine& engine) {
        for (const Effect& effect : effects) effect(engine);
    });
    return {};
} catch (const Malformed& error) {
    return Failure{error.what()};
}

// Frames may be skipped, as everything up to `frame` is due: with lines for 5, for none and for 3,
// `apply(4)` runs the second and then the third, and the first keeps waiting. An entry is taken
// out before it runs, and the extracted node keeps its function alive during the call.
void InputScript::apply(std::int64_t frame, Engine& engine) {
    while (!waiting_.empty() && waiting_.begin()->first <= frame) waiting_.extract(waiting_.begin()).mapped()(engine);
}

}  // namespace devhost
