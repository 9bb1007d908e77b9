#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storyrt/foundation/log.hpp"
#include "storyrt/foundation/value.hpp"
#include "storyrt/math/color.hpp"
#include "storyrt/math/srt.hpp"
#include "storyrt/math/vector2.hpp"
#include "storyrt/math/vector4.hpp"

namespace storyrt {

/// A value of the definition tree that knows where it stands, for reading content into structs.
///
/// A value that is nil or false gives the reader's fallback. A value of the wrong kind gives the fallback too, and a
/// warning with its path that says what is used: `def.Main.states.intro.actions[2].time: expected a number, found a
/// string; using 0 (the default)`, or "ignoring it" where the reader goes on as if it were absent.
/// Reading allocates, so read once and not in every frame.
class Definition {
public:
    Definition(Value value, std::string path, const Log& log);

    /// An entry by name, or by position from 1. Asking something that is present but no table warns.
    Definition operator[](std::string_view name) const;
    Definition operator[](std::size_t position) const;

    /// The entries at the positions 1, 2, 3 ...
    std::vector<Definition> items() const;
    /// The entries under a name, in name order; `key` gives each one's name.
    std::vector<Definition> fields() const;
    /// Both of them, for collections that content may write either way.
    std::vector<Definition> entries() const;

    /// Neither nil nor false.
    explicit operator bool() const { return value_.present(); }
    /// This when it is present, else `other`.
    Definition orElse(Definition other) const;

    /// A boolean as it is; `fallback` when it is nil, and with a warning when it is anything else: neither 0 nor the
    /// text "false" is read as a truth value.
    bool flag(bool fallback = false) const;
    /// A text that reads as a number counts as that number.
    std::optional<double> number() const;
    double number(double fallback) const;
    int integer(int fallback) const;
    /// A number counts as its text.
    std::optional<std::string> text() const;
    std::string text(std::string_view fallback) const;
    /// The texts of a list, without its other entries.
    std::vector<std::string> texts() const;
    /// Null when it is no table.
    Table* table() const;

    /// Value types, from a table that holds their parts by position or by name.
    Vector2 vector2(Vector2 fallback = {}) const;
    Vector3 vector3(Vector3 fallback = {}) const;
    Vector4 vector4(Vector4 fallback = {}) const;
    Quaternion quaternion(Quaternion fallback = {}) const;
    /// A quaternion that can be normalized, as it stands; any other is the identity, and a warning.
    Quaternion rotation() const;
    Color color(Color fallback) const;
    /// From any of `position`, `rotation` and `scale`; the rest is the identity's.
    SRT pose() const;

    /// Logs the warning "PATH: PROBLEM".
    void warn(std::string_view problem) const;

    const Value& value() const { return value_; }
    const Log& log() const { return *log_; }
    const std::string& path() const { return path_; }
    /// The name under which its parent holds it; empty for a root or a list entry.
    const std::string& key() const { return key_; }

private:
    Value value_;
    std::string path_;
    std::string key_;
    const Log* log_;
};

}  // namespace storyrt
