/*
 * Reads content values into typed results while tracking each value's path, so that a warning can
 * say where the content is wrong. Indexing makes a child with a longer path, and the readers
 * convert the value or fall back. Nil and false mostly stand for "not given" and stay silent,
 * while a present value of the wrong kind warns through `warnOfKind`. The check in `table` warns
 * on every call, so readers built on it take care to ask only once for a value that may be no
 * table.
 */
#include "storyrt/foundation/definition.hpp"

#include <fmt/core.h>

#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/value_math.hpp"

namespace storyrt {
namespace {

/// Of a name in a path, which everything below that name copies.
constexpr std::size_t longestStep = 200;

/// What a reader that finds nothing it can use goes on with.
constexpr std::string_view ignored = "ignoring it";

/// Warns of a value that is neither nil nor false and not of the kind expected, saying what is used in its place.
void warnOfKind(const Definition& definition, Value::Kind expected, std::string_view used = ignored) {
    // Absent values are the normal case for optional content, so they end here without a warning.
    if (!definition) return;
    definition.warn(
        fmt::format("expected a {}, found a {}; {}", kindName(expected), kindName(definition.value().kind()), used));
}

std::string usingDefault(std::string_view spelled) {
    return fmt::format("using {} (the default)", spelled);
}

/// Whether it is a table. Warns of each part that will count as 0 because it is no number.
bool hasComponents(const Definition& definition, std::string_view names) {
    if (!definition.table()) return false;
    for (std::size_t index = 0; index < names.size(); ++index) {
        // A part given by position wins over one given by name: with both [1] and "x" present, "x"
        // is not looked at.
        const Value& positional = definition.value()[index + 1];
        const auto name = names.substr(index, 1);
        const Value& given = positional.present() ? positional : definition.value()[name];
        // A text that reads as a number does not count here, unlike in `number`, so "5" as a part
        // draws the warning.
        if (!given.present() || given.number()) continue;
        // The child is made only now, so that paths are not formatted for parts that are fine.
        warnOfKind(positional.present() ? definition[index + 1] : definition[name], Value::Kind::Number, "using 0");
    }
    return true;
}

}  // namespace

// The log is kept as a pointer and passed on to every child, so it must outlive them all.
Definition::Definition(Value value, std::string path, const Log& log)
    : value_(std::move(value)), path_(std::move(path)), log_(&log) {}

Definition Definition::operator[](std::string_view name) const {
    // Indexing something that is no table gives a nil child that still has its path, so lookups
    // can be chained without checks in between. Only the name's part of the path is cut, at 200
    // bytes; the key below keeps it whole.
    Definition entry(table() ? value_[name] : Value(), fmt::format("{}.{}", path_, name.substr(0, longestStep)), *log_);
    entry.key_ = name;
    return entry;
}

Definition Definition::operator[](std::size_t position) const {
    return {table() ? value_[position] : Value(), fmt::format("{}[{}]", path_, position), *log_};
}

std::vector<Definition> Definition::items() const {
    std::vector<Definition> entries;
    if (const Table* list = table()) {
        entries.reserve(list->items().size());
        // Positions count from 1, as content does, so the last one equals the size.
        for (std::size_t position = 1; position <= list->items().size(); ++position)
            entries.push_back((*this)[position]);
    }
    return entries;
}

std::vector<Definition> Definition::fields() const {
    std::vector<Definition> entries;
    if (const Table* record = table()) {
        for (const auto& entry : record->keyed()) {
            // Entries whose key is no text are left out, because a field is looked up again by its
            // name.
            if (const auto name = entry.first.text()) entries.push_back((*this)[*name]);
        }
    }
    return entries;
}

std::vector<Definition> Definition::entries() const {
    auto all = items();
    // Asks the value directly, since `items` has already warned if this is no table and `fields`
    // would warn a second time.
    if (!value_.table()) return all;
    for (auto& field : fields()) all.push_back(std::move(field));
    return all;
}

Definition Definition::orElse(Definition other) const {
    // Goes by presence, so an explicit false gives way to `other` too, while a 0 is kept.
    if (*this) return *this;
    return other;
}

bool Definition::flag(bool fallback) const {
    // An explicit false is an answer here and wins over a fallback of true.
    if (const auto boolean = value_.boolean()) return *boolean;
    if (!value_.isNil()) {
        warn(fmt::format("expected a boolean, found a {}; {}", kindName(value_.kind()),
                         usingDefault(fallback ? "true" : "false")));
    }
    return fallback;
}

std::optional<double> Definition::number() const {
    const auto read = toNumber(value_);
    if (!read) warnOfKind(*this, Value::Kind::Number);
    return read;
}

double Definition::number(double fallback) const {
    const auto read = toNumber(value_);
    if (!read) warnOfKind(*this, Value::Kind::Number, usingDefault(toText(fallback)));
    return read.value_or(fallback);
}

int Definition::integer(int fallback) const {
    return toInt(number(fallback));
}

std::optional<std::string> Definition::text() const {
    // Tests the kind before converting, so that tables and booleans are reported instead of being
    // spelled out as text.
    if (value_.text() || value_.number()) return toText(value_);
    warnOfKind(*this, Value::Kind::Text);
    return std::nullopt;
}

std::string Definition::text(std::string_view fallback) const {
    if (value_.text() || value_.number()) return toText(value_);
    warnOfKind(*this, Value::Kind::Text, usingDefault(fmt::format("\"{}\"", fallback)));
    return std::string(fallback);
}

std::vector<std::string> Definition::texts() const {
    std::vector<std::string> found;
    for (const Definition& item : items()) {
        // An entry that is neither text nor number is dropped, so a place in the result need not
        // match the position in the content: a text, a table and a text give two results.
        if (auto read = item.text()) found.push_back(std::move(*read));
    }
    return found;
}

Table* Definition::table() const {
    if (!value_.table()) warnOfKind(*this, Value::Kind::Table);
    return value_.table();
}

Vector2 Definition::vector2(Vector2 fallback) const {
    // The dereference relies on `hasComponents` having found a table; the same holds for the other
    // value types below.
    return hasComponents(*this, "xy") ? *toVector2(value_) : fallback;
}

Vector3 Definition::vector3(Vector3 fallback) const {
    return hasComponents(*this, "xyz") ? *toVector3(value_) : fallback;
}

Vector4 Definition::vector4(Vector4 fallback) const {
    return hasComponents(*this, "xyzw") ? *toVector4(value_) : fallback;
}

Quaternion Definition::quaternion(Quaternion fallback) const {
    return hasComponents(*this, "xyzw") ? *toQuaternion(value_) : fallback;
}

Color Definition::color(Color fallback) const {
    return hasComponents(*this, "rgba") ? *toColor(value_) : fallback;
}

Quaternion Definition::rotation() const {
    const Quaternion rotation = quaternion();
    // The quaternion is returned as read, not normalized. One with a length of 0, such as four
    // zeros, has no direction to normalize and becomes the identity.
    if (math::canNormalize(rotation)) return rotation;
    warn("expected a rotation, with finite parts and a length above 0: using the identity");
    return Quaternion::identity;
}

SRT Definition::pose() const {
    // Returning early keeps a value of the wrong kind to one warning, where the three lookups
    // below would each add their own.
    if (!table()) return {};
    return {(*this)["position"].vector3(), (*this)["rotation"].rotation(), (*this)["scale"].vector3(Vector3::one)};
}

void Definition::warn(std::string_view problem) const {
    log_->warning(fmt::format("{}: {}", path_, problem));
}

}  // namespace storyrt
