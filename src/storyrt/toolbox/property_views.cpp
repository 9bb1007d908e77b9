/*
 * Writes vectors, colors, poses, rectangles, widgets and tables as labelled rows and nested groups
 * of a property grid. The views hand everything to a `Properties`, whose level may be null; rows
 * and groups below such a level are dropped, so the views need no check of their own. Tables are
 * walked recursively, with one set of visited tables for the whole walk.
 */
#include "storyrt/toolbox/property_views.hpp"

#include <set>

#include <fmt/core.h>

namespace storyrt {
namespace {

/// Deeper entries would be indented out of sight.
constexpr int maxDepth = 32;

void rows(const Properties& into, std::initializer_list<std::pair<std::string_view, double>> numbers) {
    for (const auto& [label, number] : numbers) into.row(label, number);
}

void inspectTable(const Properties& into, const Table& table, std::set<const Table*>& shown, int depth) {
    // Ends cycles as well as deep nesting. The depth is tested first, so a table that lies too
    // deep is not marked and can still be shown where a shorter path reaches it later.
    if (depth > maxDepth || !shown.insert(&table).second) return;
    const auto inspectEntry = [&](const Value& key, const Value& value) {
        const std::string label = key.number() ? "index[" + toText(key) + "]" : toText(key);
        if (const Table* inner = value.table()) {
            inspectTable(into.group(label), *inner, shown, depth + 1);
        } else {
            into.row(label, value);
        }
    };
    int position = 0;
    // List items take their position, counted from 1, as the key; the other entries follow under
    // their own keys.
    for (const Value& item : table.items()) inspectEntry(++position, item);
    for (const auto& [key, value] : table.keyed()) inspectEntry(key, value);
}

}  // namespace

void Properties::row(std::string_view label, const Value& value) const {
    // The grid is given text, whatever type the value has.
    if (level_) grid_.addProperty(level_, label, Value(toText(value)));
}

Properties Properties::group(std::string_view label, Start start) const {
    // A null level is passed on, so a whole subtree can be built on it without effect.
    return {grid_, level_ ? grid_.addGroup(level_, label, start == Start::Expanded) : nullptr};
}

std::string vectorText(const Vector3& vector) {
    return fmt::format("{:.2f}, {:.2f}, {:.2f}", vector.x, vector.y, vector.z);
}

std::string vectorText(const Vector4& vector) {
    return fmt::format("{:.2f}, {:.2f}, {:.2f}, {:.2f}", vector.x, vector.y, vector.z, vector.w);
}

void inspect(const Properties& into, const Vector2& vector) {
    rows(into, {{"x", vector.x}, {"y", vector.y}});
}

void inspect(const Properties& into, const Vector3& vector) {
    rows(into, {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}});
}

void inspect(const Properties& into, const Vector4& vector) {
    rows(into, {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}, {"w", vector.w}});
}

void inspect(const Properties& into, const Quaternion& rotation) {
    // Shows the four raw components, not angles.
    inspect(into, rotation.toVec4());
}

void inspect(const Properties& into, const Color& color) {
    rows(into, {{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}});
}

void inspect(const Properties& into, const SRT& pose) {
    into.row("position", vectorText(pose.position));
    into.row("rotation", vectorText(pose.rotation.toVec4()));
    into.row("scale", vectorText(pose.scale));
}

void inspect(const Properties& into, const gui::Rect& rect) {
    rows(into, {{"left", rect.left}, {"top", rect.top}, {"right", rect.right}, {"bottom", rect.bottom}});
}

void inspect(const Properties& into, const gui::Widget& widget) {
    inspect(into.group("Local Rectangle"), widget.getLocalRect());
    inspect(into.group("World Rectangle"), widget.getWorldRect());
    const Properties dimensions = into.group("Dimensions");
    // The position's rows and the size share one group.
    inspect(dimensions, widget.getWorldPosition());
    rows(dimensions, {{"width", widget.getWidth()}, {"height", widget.getHeight()}});
}

void inspect(const Properties& into, const Table& table) {
    // New for each call, so that a refresh shows every table again. The outermost table counts as
    // depth 1.
    std::set<const Table*> shown;
    inspectTable(into, table, shown, 1);
}

}  // namespace storyrt
