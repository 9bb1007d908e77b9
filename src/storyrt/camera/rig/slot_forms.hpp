/*
 * Defines, for each type of field that a rig saves, how it becomes a `Value`, how a loaded `Value`
 * is tested and how it is written back. The specialisations share one set of members, so a table
 * can bind them without knowing the type. Larger forms are built from smaller ones: vectors,
 * quaternions and interpolators test their numbers through the form for `double`. The primary
 * template has no body, so a field of a type without a form does not compile.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/value_math.hpp"
#include "storyrt/tasks/interpolator.hpp"

namespace storyrt {

/// How a field of that type stands in a save. `restore` takes only a value that `fits`, and no number fits that is not
/// finite.
template <class T>
struct SlotForm;

template <>
struct SlotForm<bool> {
    static constexpr std::string_view name = "a boolean";
    static Value save(bool field) { return field; }
    static bool fits(const Value& value) { return value.boolean().has_value(); }
    static void restore(bool& field, const Value& value) { field = value.present(); }
};

template <>
struct SlotForm<std::string> {
    static constexpr std::string_view name = "a string";
    static Value save(const std::string& field) { return field; }
    static bool fits(const Value& value) { return value.text().has_value(); }
    static void restore(std::string& field, const Value& value) { field = toText(value); }
};

template <>
struct SlotForm<double> {
    static constexpr std::string_view name = "a number";
    static Value save(double field) { return field; }
    // Something that is not a number becomes NAN here, so one test refuses it together with
    // infinities.
    static bool fits(const Value& value) { return std::isfinite(value.number().value_or(NAN)); }
    static void restore(double& field, const Value& value) { field = value.number().value_or(0); }
};

// Takes its name and `fits` from the form for `double`, and replaces only the two conversions.
template <class Enum>
requires std::is_enum_v<Enum>
struct SlotForm<Enum> : SlotForm<double> {
    static Value save(Enum field) { return static_cast<int>(field); }
    static void restore(Enum& field, const Value& value) {
        field = static_cast<Enum>(toInt(value.number().value_or(0)));
    }
};

/// A record of the first `count` of `x`, `y`, `z` and `w`.
template <class T, std::size_t count, std::optional<T> (*read)(const Value&)>
struct ComponentsForm {
    static Value save(const T& field) { return toValue(field); }
    static bool fits(const Value& value) {
        constexpr std::array<std::string_view, 4> keys{"x", "y", "z", "w"};
        // Something at key 1 marks a list, which is refused even if it has the named keys as well.
        // With a `count` of 2 only `x` and `y` are tested.
        return value[1].isNil() && std::all_of(keys.begin(), keys.begin() + count,
                                               [&](auto key) { return SlotForm<double>::fits(value[key]); });
    }
    static void restore(T& field, const Value& value) { field = read(value).value_or(field); }
};

template <>
struct SlotForm<Vector2> : ComponentsForm<Vector2, 2, toVector2> {
    static constexpr std::string_view name = "a 2D vector";
};

template <>
struct SlotForm<Vector3> : ComponentsForm<Vector3, 3, toVector3> {
    static constexpr std::string_view name = "a vector";
};

/// A rotation: one that no length can be given is refused, and one that is not of length 1 is given it.
template <>
struct SlotForm<Quaternion> {
    using Components = ComponentsForm<Quaternion, 4, toQuaternion>;
    static constexpr std::string_view name = "a quaternion of a length above 0";
    static Value save(const Quaternion& field) { return Components::save(field); }
    // The order matters: the conversion is dereferenced only once all four components are known to
    // be finite numbers.
    static bool fits(const Value& value) { return Components::fits(value) && math::canNormalize(*toQuaternion(value)); }
    // Relies on `fits` for a value that converts and has a length. A saved (0, 0, 0, 2) comes back
    // as (0, 0, 0, 1).
    static void restore(Quaternion& field, const Value& value) { field = toQuaternion(value)->normalized(); }
};

template <class T>
struct SlotForm<Interpolator<T>> {
    static constexpr std::string_view name = "an interpolator";
    static Value save(const Interpolator<T>& field) { return field.save(); }
    static bool fits(const Value& value) {
        // Key 4 holds a text, and with "none" there the other three keys are not looked at, so
        // they may be absent.
        if (value[4] == "none") return true;
        return SlotForm<T>::fits(value[1]) && SlotForm<T>::fits(value[2]) && SlotForm<double>::fits(value[3]) &&
               SlotForm<std::string>::fits(value[4]);
    }
    static void restore(Interpolator<T>& field, const Value& value) {
        // When `read` gives nothing, the field stays as it was.
        if (const auto saved = Interpolator<T>::read(value)) field.restore(*saved);
    }
};

}  // namespace storyrt
