/*
 * Implements a value that keeps short content in its own bytes, and long texts and tables as a
 * pointer to a counted block. `kind_` tells what the bytes mean and `shared_` whether they are
 * such a pointer. The functions named for shared content rely on it being one and keep the holder
 * counts right. The rest compares values and converts between numbers and text.
 */
#include "storyrt/foundation/value.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include <fmt/core.h>

#include "storyrt/foundation/table.hpp"

namespace storyrt {
namespace {

std::string_view withoutBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    // A text of blanks alone ends here, since `substr` would throw for a start past the end.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<double> parseUnsigned(std::string_view text) {
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    if (hexadecimal) text.remove_prefix(2);
    // from_chars would also take a second sign, "inf" and "nan".
    if (text.find_first_of(hexadecimal ? ".0123456789abcdefABCDEF" : ".0123456789") != 0) return std::nullopt;

    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] =
        std::from_chars(text.data(), end, number, hexadecimal ? std::chars_format::hex : std::chars_format::general);
    // The whole text must be a number, so "12x" gives none.
    if (stop != end) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // The error does not say which way the number went out of range. The leading sign is
        // already gone, so a minus here belongs to the exponent: "1e-999" gives 0 and "1e999"
        // infinity.
        return text.find('-') != std::string_view::npos ? 0 : std::numeric_limits<double>::infinity();
    }
    return number;
}

}  // namespace

Value::LongText* Value::LongText::make(std::string_view text) {
    // One allocation holds the object and, right behind it, the characters without a closing zero.
    // `release` therefore destroys the object by hand and frees the raw memory.
    auto* made = new (::operator new(sizeof(LongText) + text.size())) LongText(text.size());
    std::memcpy(made->chars(), text.data(), text.size());
    return made;
}

void Value::LongText::release() noexcept {
    // The ordering lets the last holder see what the others did before it frees the block.
    if (holders.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    this->~LongText();
    ::operator delete(this);
}

Value::Value(std::string_view text) : content_{}, kind_(Kind::Text) {
    if (text.size() <= longestShort) {
        shortSize_ = static_cast<std::uint8_t>(text.size());
        std::memcpy(content_, text.data(), text.size());
    } else {
        setContent(LongText::make(text));
        shared_ = true;
    }
}

Value::Value(TablePtr table) {
    if (!table) return;
    // The pointer's hold passes to this value, so the count is not raised here; `destroyShared`
    // gives it back.
    setContent(table.release());
    kind_ = Kind::Table;
    shared_ = true;
}

void Value::copyShared(const Value& other) {
    std::memcpy(content_, other.content_, sizeof(void*));
    // The counter is chosen by this value's own kind, which must already match that of `other`.
    if (kind_ == Kind::Text) {
        content<LongText*>()->holders.fetch_add(1, std::memory_order_relaxed);
    } else {
        Table::hold(*content<Table*>());
    }
}

void Value::assignShared(const Value& other) {
    // With the same block on both sides, letting go first could free what is about to be copied.
    if (content<void*>() == other.content<void*>()) return;
    destroyShared();
    copyShared(other);
}

void Value::moveShared(Value&& other) noexcept {
    std::memcpy(content_, other.content_, sizeof(void*));
    // The hold has moved along with the pointer, so `other` must become nil or its destructor
    // would let go a second time.
    other.kind_ = Kind::Nil;
    other.shared_ = false;
}

void Value::destroyShared() noexcept {
    if (kind_ == Kind::Text) {
        content<LongText*>()->release();
    } else {
        Table::letGo(content<Table*>());
    }
}

bool Value::operator==(const Value& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::Nil: return true;
        case Kind::Boolean: return content<bool>() == other.content<bool>();
        // Not-a-number differs from itself here, as usual for doubles.
        case Kind::Number: return content<double>() == other.content<double>();
        case Kind::Text: return (shared_ && content<void*>() == other.content<void*>()) || *text() == *other.text();
        // Tables are equal only when they are the same table, whatever their entries.
        case Kind::Table: return content<Table*>() == other.content<Table*>();
    }
    return false;
}

const Value& Value::operator[](std::string_view name) const {
    // A missing step gives nil, so lookups can be chained without a check at each level.
    return table() ? table()->field(name) : nil();
}

const Value& Value::operator[](std::size_t position) const {
    return table() ? table()->at(position) : nil();
}

const Value& Value::nil() {
    // One lasting nil, so that lookups can return a reference even when there is no entry.
    static const Value nothing;
    return nothing;
}

std::string_view kindName(Value::Kind kind) {
    // In the order of `Kind`, whose number is the index.
    constexpr std::array<std::string_view, 5> names{"nil", "boolean", "number", "string", "table"};
    return names[static_cast<std::size_t>(kind)];
}

std::string toText(double number) {
    // Whole numbers come out without a fraction: 3.0 gives "3".
    return std::isnan(number) ? "nan" : fmt::format("{:.14g}", number);
}

std::string toText(const Value& value) {
    if (const auto boolean = value.boolean()) return *boolean ? "true" : "false";
    if (const auto number = value.number()) return toText(*number);
    if (const auto text = value.text()) return std::string(*text);
    return std::string(kindName(value.kind()));
}

std::optional<double> toNumber(const Value& value) {
    if (!value.text()) return value.number();
    auto text = withoutBlanks(*value.text());
    const bool negative = text.starts_with('-');
    // Only one sign is taken off, and blanks after it are not: " -0x10 " gives -16, while "- 5"
    // gives none.
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const auto number = parseUnsigned(text);
    return number && negative ? -*number : number;
}

int toInt(double number) {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, which is undefined out of range: 1e10 gives the largest `int`, and
    // -2.7 gives -2. Clamping would let not-a-number through, hence the test.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

std::uint32_t toBits(double number) {
    // Goes through 64 bits so that negative numbers wrap: -1 gives 4294967295. Not-a-number fails
    // the comparison and gives 0, as do numbers beyond the limit.
    return std::abs(number) <= 0x1p53 ? static_cast<std::uint32_t>(static_cast<std::int64_t>(number)) : 0;
}

}  // namespace storyrt
