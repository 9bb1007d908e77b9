#pragma once

#include <optional>
#include <string_view>

#include "storyrt/foundation/value.hpp"

namespace storyrt {

/// The group in which the authoring tool lists a command.
enum class Category { None, Story, Util, Sound, Camera, CameraPlatform, Display, Experimental, Video };

/// How the authoring tool shows a command or condition. One without a label is not offered at all.
struct Header {
    std::string_view label;
    Category category = Category::None;
    bool experimental = false;
    /// It neither waits nor raises events, nor changes a machine's state: it runs to its end at once, whatever it is
    /// given. Periodic actions of such commands alone need no task of their own. Not part of the row.
    bool immediate = false;

    Value row() const;
};

Header experimental(std::string_view label, Category category = Category::Experimental);

/// The position from 0 of `name` among choices that are joined by bars; their number when it is none of them.
int positionAmong(std::string_view choices, std::string_view name);

/// The help text of a parameter. An empty text is still a text: `noHelp` leaves the field out.
using Help = std::optional<std::string_view>;
constexpr Help noHelp;

/// One positional argument, as the authoring tool offers it. Only `required` has any effect on a running story.
class Parameter {
public:
    /// A default that is nil leaves the field out. The functions of `parameters` are the usual way to make one.
    Parameter(std::string_view type, std::string_view name, Value byDefault, Help help);

    Parameter byDefault(Value value) const { return with("default", std::move(value)); }
    Parameter preset(Value value) const { return with("value", std::move(value)); }
    /// Joined by bars: "auto|manual".
    Parameter choices(std::string_view choices) const { return with("enums", choices); }
    Parameter units(std::string_view units) const { return with("units", units); }
    Parameter min(double min) const { return with("min", min); }
    Parameter range(double lowest, double highest) const { return min(lowest).with("max", highest); }
    Parameter filter(std::string_view kind) const { return with("filter", kind); }
    Parameter storyVarKey(std::string_view key) const { return with("storyVarKey", key); }
    /// "Resolution==Custom" shows the row only while that parameter has that value.
    Parameter showIf(std::string_view test) const;

    /// Without a usable argument the entry warns and its work is not called: a command does nothing and a condition
    /// is false. The number types need a number, `bool` a truth value, and every other type a text.
    Parameter required() const;

    /// Whether the authoring tool offers the value: one of its choices or its default, or anything where it lists no
    /// choices.
    bool offers(std::string_view value) const;

    /// The kind that the argument must have; none when it may be left out.
    std::optional<Value::Kind> requirement() const { return requirement_; }
    Value row() const { return row_; }

private:
    Parameter with(std::string_view field, Value value) const;

    TablePtr row_;
    std::optional<Value::Kind> requirement_;
};

/// A function for each type of parameter. Those that take no default propose the empty text.
namespace parameters {

Parameter text(std::string_view name, Help help = "");
Parameter number(std::string_view name, Value byDefault, Help help = "");
/// A number labelled "frames". The story counts it in seconds all the same.
Parameter frames(std::string_view name, Value byDefault, Help help = "");
Parameter integer(std::string_view name, int byDefault, Help help = "");
Parameter boolean(std::string_view name, bool byDefault, Help help = "");
Parameter choice(std::string_view name, std::string_view choices, std::string_view byDefault, Help help = "");
/// The row "Interpolation", with the easings of an `Interpolator`.
Parameter interpolation();

Parameter event(std::string_view name, Help help = "");
Parameter state(std::string_view name, Help help = "");
Parameter clip(std::string_view name, Help help = "");
Parameter emitter(std::string_view name, Help help = "");
Parameter quantizationMaster(std::string_view name, Help help = "");
Parameter renderGraph(std::string_view name, Help help = "");
Parameter entity(std::string_view name, Help help = "");
Parameter relativeFile(std::string_view name, std::string_view byDefault, Help help = "");

/// Rows that stand for no argument: they tell the tool which condition and which event to give the action.
/// Their `showif` never holds, which hides them.
Parameter defaultCondition(std::string_view name, std::string_view key);
Parameter defaultEvent(std::string_view name, std::string_view id);

}  // namespace parameters

}  // namespace storyrt
