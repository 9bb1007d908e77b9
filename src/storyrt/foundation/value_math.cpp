/*
 * Turns vectors, rotations, colours and poses into tables with named fields, and reads them back.
 * Writing goes through `Table::record`, while reading goes through `component`, which takes a list
 * and a record alike. `toSRT` rests on the smaller readers, so the members of a pose may be
 * written either way too.
 */
#include "storyrt/foundation/value_math.hpp"

#include "storyrt/foundation/table.hpp"

namespace storyrt {
namespace {

// The position wins when it holds something present: `{4, x = 9}` gives 4 for `x`, and `{false, x
// = 9}` gives 9. Once an entry is chosen the other is not tried, so a text at the position gives 0
// even when the name holds a number.
double component(const Value& table, std::size_t position, std::string_view name, double missing = 0) {
    const Value& given = table[position].present() ? table[position] : table[name];
    return given.present() ? given.number().value_or(0) : missing;
}

}  // namespace

Value toValue(const Vector2& vector) {
    return Table::record({{"x", vector.x}, {"y", vector.y}});
}

Value toValue(const Vector3& vector) {
    return Table::record({{"x", vector.x}, {"y", vector.y}, {"z", vector.z}});
}

Value toValue(const Vector4& vector) {
    return Table::record({{"x", vector.x}, {"y", vector.y}, {"z", vector.z}, {"w", vector.w}});
}

// Shares the fields `x`, `y`, `z`, `w` with a four-part vector.
Value toValue(const Quaternion& rotation) {
    return toValue(rotation.toVec4());
}

Value toValue(const Color& color) {
    return Table::record({{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}});
}

Value toValue(const SRT& pose) {
    return Table::record(
        {{"position", toValue(pose.position)}, {"rotation", toValue(pose.rotation)}, {"scale", toValue(pose.scale)}});
}

std::optional<Vector2> toVector2(const Value& value) {
    if (!value.table()) return std::nullopt;
    return Vector2{component(value, 1, "x"), component(value, 2, "y")};
}

std::optional<Vector3> toVector3(const Value& value) {
    if (!value.table()) return std::nullopt;
    return Vector3{component(value, 1, "x"), component(value, 2, "y"), component(value, 3, "z")};
}

// `toVector3` has already refused what is no table, so the fourth component is read from a table.
std::optional<Vector4> toVector4(const Value& value) {
    const auto vector = toVector3(value);
    if (!vector) return std::nullopt;
    return vector->toVec4(component(value, 4, "w"));
}

// An empty table gives 0, 0, 0, 1, which is no rotation; with 0 for `w` it would be no rotation at
// all in the mathematical sense.
std::optional<Quaternion> toQuaternion(const Value& value) {
    const auto vector = toVector3(value);
    if (!vector) return std::nullopt;
    return Quaternion{vector->x, vector->y, vector->z, component(value, 4, "w", 1)};
}

std::optional<Color> toColor(const Value& value) {
    if (!value.table()) return std::nullopt;
    return Color{component(value, 1, "r"), component(value, 2, "g"), component(value, 3, "b"),
                 component(value, 4, "a", 1)};
}

std::optional<SRT> toSRT(const Value& value) {
    if (!value.table()) return std::nullopt;
    // A member that is absent or no table reads as empty and takes the fallback here. An empty
    // table does not: `scale = {}` gives 0, 0, 0 instead of one.
    return SRT{toVector3(value["position"]).value_or(Vector3::zero),
               toQuaternion(value["rotation"]).value_or(Quaternion::identity),
               toVector3(value["scale"]).value_or(Vector3::one)};
}

}  // namespace storyrt
