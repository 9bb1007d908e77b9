#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace storyrt {

class Table;

/// Holds a table, which is given back when the last that holds it lets go. Any thread may copy one.
class TablePtr {
public:
    TablePtr() noexcept = default;
    TablePtr(std::nullptr_t) noexcept {}
    /// Holds `table`, which may be new or held already.
    explicit TablePtr(Table* table) noexcept;
    TablePtr(const TablePtr& other) noexcept : TablePtr(other.table_) {}
    TablePtr(TablePtr&& other) noexcept : table_(std::exchange(other.table_, nullptr)) {}
    TablePtr& operator=(TablePtr other) noexcept {
        std::swap(table_, other.table_);
        return *this;
    }
    ~TablePtr();

    Table* get() const noexcept { return table_; }
    Table& operator*() const noexcept { return *table_; }
    Table* operator->() const noexcept { return table_; }
    explicit operator bool() const noexcept { return table_ != nullptr; }
    bool operator==(const TablePtr&) const = default;
    /// How many hold the table; 0 for none.
    std::size_t holderCount() const noexcept;
    void reset() noexcept { *this = nullptr; }

private:
    friend class Value;
    /// Lets go of the table without giving it back, for the value that takes over the hold.
    Table* release() noexcept { return std::exchange(table_, nullptr); }

    Table* table_ = nullptr;
};

/// A piece of open data, as found in definitions, arguments, variables and saves.
/// Copies of a value share its table. A short text lies in the value itself; copies of a longer one share it, as it
/// never changes.
class Value {
public:
    enum class Kind : std::uint8_t { Nil, Boolean, Number, Text, Table };

    Value() noexcept {}
    template <std::same_as<bool> Boolean>
    Value(Boolean boolean) : kind_(Kind::Boolean) {
        setContent(boolean);
    }
    Value(double number) : kind_(Kind::Number) { setContent(number); }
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
    bool present() const { return !isNil() && !(kind_ == Kind::Boolean && !content<bool>()); }

    /// The content, when it is of that kind.
    std::optional<bool> boolean() const {
        return kind_ == Kind::Boolean ? std::optional(content<bool>()) : std::nullopt;
    }
    std::optional<double> number() const {
        return kind_ == Kind::Number ? std::optional(content<double>()) : std::nullopt;
    }
    std::optional<std::string_view> text() const {
        if (kind_ != Kind::Text) return std::nullopt;
        if (!shared_) return std::string_view(content_, shortSize_);
        const auto* longText = content<const LongText*>();
        return std::string_view(longText->chars(), longText->size);
    }
    Table* table() const { return kind_ == Kind::Table ? content<Table*>() : nullptr; }
    /// The table itself, to keep it alive without a `Value` around it; null when it is no table.
    TablePtr sharedTable() const { return TablePtr(table()); }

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
    static constexpr std::size_t longestShort = 13;

    /// A truth value, a number, or the pointer to a long text or a table, as it lies at the start of the content.
    template <class Content>
    Content content() const {
        Content content;
        std::memcpy(&content, content_, sizeof content);
        return content;
    }
    template <class Content>
    void setContent(Content content) {
        std::memcpy(content_, &content, sizeof content);
    }

    void copyFields(const Value& other) {
        kind_ = other.kind_;
        shared_ = other.shared_;
        shortSize_ = other.shortSize_;
    }
    /// A number is copied as one, so that reading it back need not wait for two stores.
    void copyInline(const Value& other) {
        if (kind_ == Kind::Boolean) setContent(other.content<bool>());
        if (kind_ == Kind::Number) setContent(other.content<double>());
        if (kind_ == Kind::Text) std::memcpy(content_, other.content_, sizeof content_);
    }
    void copyShared(const Value& other);
    /// Both shared, of the same kind.
    void assignShared(const Value& other);
    /// Leaves `other` nil.
    void moveShared(Value&& other) noexcept;
    void destroyShared() noexcept;

    /// Of the kind: a short text's characters, or what `content` reads. Its fields follow it, in sixteen bytes in all.
    alignas(8) char content_[longestShort];
    Kind kind_ = Kind::Nil;
    /// Whether the content points to what counts its holders: a table, or a long text.
    bool shared_ = false;
    std::uint8_t shortSize_ = 0;
};

static_assert(sizeof(Value) == 16);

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
