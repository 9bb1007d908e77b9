#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace storyrt {

class Table;
using TablePtr = std::shared_ptr<Table>;

/// A piece of open data, as found in definitions, arguments, variables and saves.
/// Copies of a value share its table.
class Value {
public:
    enum class Kind { Nil, Boolean, Number, Text, Table };

    Value() = default;
    template <std::same_as<bool> Boolean>
    Value(Boolean boolean) : data_(boolean) {}
    Value(double number) : data_(number) {}
    Value(int number) : data_(static_cast<double>(number)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    /// Null gives nil.
    Value(TablePtr table);

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNil() const { return kind() == Kind::Nil; }

    /// Neither nil nor false. The number 0 and the empty text are present.
    bool present() const { return !isNil() && boolean().value_or(true); }

    /// The content, when it is of that kind.
    std::optional<bool> boolean() const { return copyOf<bool>(); }
    std::optional<double> number() const { return copyOf<double>(); }
    const std::string* text() const { return std::get_if<std::string>(&data_); }
    Table* table() const {
        const auto* table = std::get_if<TablePtr>(&data_);
        return table ? table->get() : nullptr;
    }

    /// An entry of the table, by name or by position from 1. Nil when there is none, or no table.
    const Value& operator[](std::string_view name) const;
    const Value& operator[](std::size_t position) const;

    /// Same kind and same content; tables are equal only to themselves.
    bool operator==(const Value& other) const = default;

    /// The nil that lookups refer to.
    static const Value& nil();

private:
    template <class T>
    std::optional<T> copyOf() const {
        const auto* content = std::get_if<T>(&data_);
        return content ? std::optional<T>(*content) : std::nullopt;
    }

    std::variant<std::monostate, bool, double, std::string, TablePtr> data_;
};

/// "nil", "boolean", "number", "string" or "table".
std::string_view kindName(Value::Kind kind);

/// General notation with at most 14 significant digits: 3, 0.25, 1e+20, inf, nan.
std::string toText(double number);

/// A value as a person reads it: a text without quotes, and a table as the word "table".
std::string toText(const Value& value);

/// A number, or a text that is all one decimal or "0x" number, with blanks allowed around it.
std::optional<double> toNumber(const Value& value);

/// The number cut to a whole one and held within the range of `int`; not-a-number gives 0.
int toInt(double number);

/// The low 32 bits of a whole number, for flags and masks: -1 sets them all. What is too large to be exact gives 0.
std::uint32_t toBits(double number);

}  // namespace storyrt
