/*
 * Builds the rows that describe commands and their arguments to the authoring tool. A function of
 * `parameters` makes a row with a type, a name and a default, and chained calls such as `units` or
 * `showIf` each return a changed copy, so the parameter they start from stays as it was. What
 * `required` demands is kept beside the row, not in it, and later copies carry it along.
 */
#include "storyrt/fsm/parameter.hpp"

#include <algorithm>
#include <array>

#include "storyrt/foundation/table.hpp"

namespace storyrt {
namespace {

/// In the order of `Category`.
constexpr std::array<std::string_view, 9> categoryNames{
    "", "Story", "Util", "Sound", "Camera", "CameraPlatform", "Display", "Experimental", "Video"};

Value::Kind kindOf(const Value& type) {
    if (type == "float" || type == "int") return Value::Kind::Number;
    return type == "bool" ? Value::Kind::Boolean : Value::Kind::Text;
}

}  // namespace

Value Header::row() const {
    auto fields = Table::record({{"label", label}});
    // The index needs `categoryNames` to follow the order of `Category`. Fields that say nothing,
    // such as `None` or a false flag, are left out of the row.
    if (category != Category::None) fields->set("category", categoryNames[static_cast<std::size_t>(category)]);
    if (experimental) fields->set("isExperimental", true);
    return fields;
}

Header experimental(std::string_view label, Category category) {
    return {.label = label, .category = category, .experimental = true};
}

int positionAmong(std::string_view choices, std::string_view name) {
    for (int position = 0;; ++position) {
        const auto bar = choices.find('|');
        // When no bar is left, `bar` is npos and `substr` takes the whole rest, so the last choice
        // is compared too.
        if (choices.substr(0, bar) == name) return position;
        // One past the last position: "c" among "a|b" gives 2. An empty list counts as one empty
        // choice, so any name but the empty one gives 1.
        if (bar == std::string_view::npos) return position + 1;
        choices.remove_prefix(bar + 1);
    }
}

Parameter::Parameter(std::string_view type, std::string_view name, Value byDefault, Help help)
    : row_(Table::record({{"type", type}, {"name", name}})) {
    row_->set("default", std::move(byDefault));
    if (help) row_->set("help", *help);
}

Parameter Parameter::showIf(std::string_view test) const {
    // The test goes into a new table, so a second call replaces the first test instead of adding
    // to it.
    return with("validation", Table::record({{"showif", test}}));
}

bool Parameter::offers(std::string_view value) const {
    const auto choices = row_->field("enums").text();
    if (!choices || toText(row_->field("default")) == value) return true;
    // Two bars make three choices, at positions 0 to 2. `positionAmong` gives 3 for a value that
    // is none of them, so only a smaller result counts as offered.
    const auto count = static_cast<int>(std::count(choices->begin(), choices->end(), '|')) + 1;
    return positionAmong(*choices, value) < count;
}

Parameter Parameter::required() const {
    Parameter changed = *this;
    // Taken from the type in the row, so "int" asks for a number and "enum" for a text. The row
    // itself needs no change and no copy of its table.
    changed.requirement_ = kindOf(row_->field("type"));
    return changed;
}

Parameter Parameter::with(std::string_view field, Value value) const {
    Parameter changed = *this;
    // Copying a parameter copies only its pointer to the row. Without a table of its own, setting
    // the field would also change the parameter that this one was made from.
    changed.row_ = Table::make(*row_);
    changed.row_->set(field, std::move(value));
    return changed;
}

namespace parameters {

Parameter text(std::string_view name, Help help) {
    // The empty default is a text, not nil, so the row still has a "default" field.
    return {"string", name, "", help};
}

Parameter number(std::string_view name, Value byDefault, Help help) {
    return {"float", name, std::move(byDefault), help};
}

Parameter frames(std::string_view name, Value byDefault, Help help) {
    return number(name, std::move(byDefault), help).units("frames");
}

Parameter integer(std::string_view name, int byDefault, Help help) {
    return {"int", name, byDefault, help};
}

Parameter boolean(std::string_view name, bool byDefault, Help help) {
    return {"bool", name, byDefault, help};
}

Parameter choice(std::string_view name, std::string_view choices, std::string_view byDefault, Help help) {
    // The default is not checked against the choices. `offers` accepts it even when it is not
    // among them.
    return Parameter("enum", name, byDefault, help).choices(choices);
}

Parameter interpolation() {
    return choice("Interpolation", "linear|easeInOut|cubicEaseInOut|expoInOut", "linear", "Interpolation type.");
}

Parameter event(std::string_view name, Help help) {
    return {"event", name, "", help};
}

Parameter state(std::string_view name, Help help) {
    return {"state", name, "", help};
}

Parameter clip(std::string_view name, Help help) {
    return {"audioclip", name, "", help};
}

Parameter emitter(std::string_view name, Help help) {
    return {"audioemitter", name, "", help};
}

Parameter quantizationMaster(std::string_view name, Help help) {
    return {"quantizationmaster", name, "", help};
}

Parameter renderGraph(std::string_view name, Help help) {
    return {"rendergraph", name, "", help};
}

Parameter entity(std::string_view name, Help help) {
    return {"entity", name, "", help};
}

Parameter relativeFile(std::string_view name, std::string_view byDefault, Help help) {
    return {"relativefile", name, byDefault, help};
}

Parameter defaultCondition(std::string_view name, std::string_view key) {
    // The key serves as both default and preset. A name of "Foo" gives the test "Foo==nill".
    return Parameter("condition", name, key, noHelp).preset(key).showIf(std::string(name) + "==nill");
}

Parameter defaultEvent(std::string_view name, std::string_view id) {
    return Parameter("defaultevent", name, id, noHelp).preset(id).showIf(std::string(name) + "==nill");
}

}  // namespace parameters

}  // namespace storyrt
