#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace storyrt {

class Table;
using TablePtr = std::shared_ptr<Table>;

/// A piece of open data, as found in definitions, arguments, variables and saves.
/// Copies of a value share its table. A short text lies in the value itself; copies of a longer one share it, as it
/// never changes.
class Value {
public:
    enum class Kind : std::uint8_t { Nil, Boolean, Number, Text, Table };

    Value() noexcept {}
    template <std::same_as<bool> Boolean>
    Value(Boolean boolean) : boolean_(boolean), kind_(Kind::Boolean) {}
    Value(double number) : number_(number), kind_(Kind::Number) {}
    Value(int number) : Value(static_cast<double>(number)) {}
    Value(std::string_view text);
    Value(const std::string& text) : Value(std::string_view(text)) {}
    Value(const char* text) : Value(std::string_view(text)) {}
    /// Null gives nil.
    Value(TablePtr table);

    // Written out, so that copying a nil, a boolean, a number or a short text takes no call.
    Value(const Value& other) : kind_(other.kind_), shared_(other.shared_), shortSize_(other.shortSize_) {
        if (shared_) {
            copyShared(other);
        } else {
            copyInline(other);
        }
    }
    Value(Value&& other) noexcept : kind_(other.kind_), shared_(other.shared_), shortSize_(other.shortSize_) {
        if (shared_) {
            moveShared(std::move(other));
        } else {
            copyInline(other);
        }
    }
    Value& operator=(const Value& other) {
        if (!shared_ && !other.shared_) {
            copyFields(other);
            copyInline(other);
        } else if (kind_ == other.kind_ && shared_ && other.shared_) {
            assignShared(other);
        } else {
            *this = Value(other);
        }
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        if (this == &other) return *this;
        if (shared_) destroyShared();
        copyFields(other);
        if (shared_) {
            moveShared(std::move(other));
        } else {
            copyInline(other);
        }
        return *this;
    }
    ~Value() {
        if (shared_) destroyShared();
    }

    Kind kind() const { return kind_; }
    bool isNil() const { return kind_ == Kind::Nil; }

    /// Neither nil nor false. The number 0 and the empty text are present.
    bool present() const { return !isNil() && !(kind_ == Kind::Boolean && !boolean_); }

    /// The content, when it is of that kind.
    std::optional<bool> boolean() const { return kind_ == Kind::Boolean ? std::optional(boolean_) : std::nullopt; }
    std::optional<double> number() const { return kind_ == Kind::Number ? std::optional(number_) : std::nullopt; }
    std::optional<std::string_view> text() const {
        if (kind_ != Kind::Text) return std::nullopt;
        return shared_ ? std::string_view(longText_->chars(), longText_->size)
                       : std::string_view(shortText_, shortSize_);
    }
    Table* table() const { return kind_ == Kind::Table ? table_.get() : nullptr; }
    /// The table itself, to keep it alive without a `Value` around it; null when it is no table.
    TablePtr sharedTable() const { return kind_ == Kind::Table ? table_ : nullptr; }

    /// An entry of the table, by name or by position from 1. Nil when there is none, or no table.
    const Value& operator[](std::string_view name) const;
    const Value& operator[](std::size_t position) const;

    /// Same kind and same content; tables are equal only to themselves.
    bool operator==(const Value& other) const;

    /// The nil that lookups refer to.
    static const Value& nil();

private:
    /// A text too long to lie in a value, and the count of the values that hold it, which any thread may copy. Its
    /// characters follow it in the same block.
    struct LongText {
        std::atomic<std::size_t> holders{1};
        std::size_t size;

        explicit LongText(std::size_t given) : size(given) {}
        char* chars() { return reinterpret_cast<char*>(this + 1); }
        const char* chars() const { return reinterpret_cast<const char*>(this + 1); }
        static LongText* make(std::string_view text);
        void release() noexcept;
    };
    static constexpr std::size_t longestShort = 15;

    void copyFields(const Value& other) {
        kind_ = other.kind_;
        shared_ = other.shared_;
        shortSize_ = other.shortSize_;
    }
    void copyInline(const Value& other) {
        if (kind_ == Kind::Boolean) boolean_ = other.boolean_;
        if (kind_ == Kind::Number) number_ = other.number_;
        if (kind_ == Kind::Text) std::memcpy(shortText_, other.shortText_, sizeof shortText_);
    }
    void copyShared(const Value& other);
    /// Both shared, of the same kind.
    void assignShared(const Value& other);
    /// Leaves `other` nil.
    void moveShared(Value&& other) noexcept;
    void destroyShared() noexcept;

    union {
        bool boolean_;
        double number_;
        char shortText_[longestShort + 1];
        LongText* longText_;
        TablePtr table_;
    };
    Kind kind_ = Kind::Nil;
    /// Whether the union holds a count of its own: a table, or a long text.
    bool shared_ = false;
    std::uint8_t shortSize_ = 0;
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
