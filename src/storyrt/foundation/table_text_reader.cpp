/*
 * Reads a table text by recursive descent, with each function taking its bytes from the front of
 * `rest_`. A failure travels back as nil, with its reason in `problem_`. Callers return at once on
 * nil, so what is left in `rest_` still tells where reading stopped. Nesting depth and total
 * weight are checked on the way, before an entry is stored.
 */
#include "storyrt/foundation/table.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/core.h>

#include "storyrt/foundation/ancestry.hpp"
#include "storyrt/foundation/table_text.hpp"
#include "storyrt/foundation/weight.hpp"

namespace storyrt {
namespace {

/// Nil never stands inside a table text, so the reading functions return it for a failure.
class Reader {
public:
    explicit Reader(std::string_view text) : whole_(text), rest_(text) {}

    Result<Value> readAll() {
        Value value = readValue(0);
        if (!value.isNil() && !rest_.empty()) value = fail("expected the end");
        // The offset is what has been consumed: `{1 }` stops at the blank with 2 of 4 bytes left,
        // which gives byte 2.
        if (value.isNil()) return Failure{fmt::format("{} at byte {}", problem_, whole_.size() - rest_.size())};
        return value;
    }

private:
    Value readValue(std::size_t depth) {
        if (skip('{')) return readTable(depth + 1);
        if (skip('"')) return readText('"');
        if (skip('\'')) return readText('\'');
        if (skip("true")) return true;
        if (skip("false")) return false;
        // The writer's forms first, then those of older files.
        if (skip("0/0") || skip("nan")) return std::numeric_limits<double>::quiet_NaN();
        if (skip("math.huge") || skip("inf")) return std::numeric_limits<double>::infinity();
        if (skip("-math.huge") || skip("-inf")) return -std::numeric_limits<double>::infinity();
        // Comes last, since it would take the 0 of `0/0` and the sign of `-inf` as the start of a
        // number.
        return readNumber();
    }

    // The outermost table has depth 1, as `readValue` adds one before each call.
    Value readTable(std::size_t depth) {
        if (depth > Ancestry::maxDepth) return fail("tables are nested too deeply");
        auto table = Table::make();
        if (skip('}')) return table;
        double position = 0;
        do {
            // Only values without a bracketed key advance the position: `{10,[7]=true,"a"}` puts
            // "a" at 2. A key given twice keeps its last value.
            Value key = skip('[') ? readKey(depth) : Value(++position);
            if (key.isNil()) return {};
            Value value = readValue(depth);
            if (value.isNil()) return {};
            // What the writer would refuse to write.
            entries_ += 1 + textWeight(key) + textWeight(value);
            // The sum runs on through nested tables and is not reset for each of them.
            if (entries_ > Ancestry::maxWeight) return fail("tables unfold to too many entries");
            table->set(std::move(key), std::move(value));
        } while (skip(','));
        // A comma must be followed by another entry, so `{1,}` has already failed in `readValue`.
        if (!skip('}')) return fail("expected ',' or '}'");
        return table;
    }

    Value readKey(std::size_t depth) {
        // A key may itself be a table, which then counts as one level deeper.
        Value key = readValue(depth);
        if (key.isNil()) return {};
        // `Table::set` would drop such an entry without a word, so it is refused here.
        if (std::isnan(key.number().value_or(0))) return fail("nan is no key");
        if (!skip("]=")) return fail("expected ']='");
        return key;
    }

    Value readText(char quote) {
        std::string text;
        while (!rest_.empty()) {
            const char c = rest_.front();
            rest_.remove_prefix(1);
            if (c == quote) return text;
            // The backslash is already consumed, so `readEscape` sees what follows it and consumes
            // the rest of the pair.
            text += c == '\\' ? readEscape(quote) : c;
        }
        return fail("expected the closing quote");
    }

    /// A backslash that begins no known pair stands for itself.
    char readEscape(char quote) {
        if (skip('n')) return '\n';
        // Inside single quotes `\'` is a backslash and then the end of the text. The writer picks
        // single quotes only for a text without any, so it has no need of that pair.
        if (quote == '"' && skip('"')) return '"';
        if (const auto code = readCode()) return static_cast<char>(*code);
        // Takes the second half of a doubled backslash when there is one.
        skip('\\');
        return '\\';
    }

    /// Three decimal digits, as the writer gives a control character.
    std::optional<unsigned> readCode() {
        constexpr std::size_t digits = 3;
        unsigned code = 0;
        const auto end = rest_.substr(0, digits);
        const auto [last, error] = std::from_chars(end.data(), end.data() + end.size(), code);
        // All three digits must be there and fit a byte: `\010` gives 10, while `\10` before a
        // letter and `\300` give none and consume nothing.
        if (error != std::errc() || last != end.data() + digits || code > std::numeric_limits<unsigned char>::max())
            return std::nullopt;
        rest_.remove_prefix(digits);
        return code;
    }

    Value readNumber() {
        // The functions below only move past the digits and signs; the number is converted from
        // `begin` once its form is known to be complete.
        const char* begin = rest_.data();
        skip('-');
        if (!skipDigits()) return fail("expected a value");
        if (skip('.') && !skipDigits()) return fail("expected a fraction");
        if (skip('e') || skip('E')) {
            if (!skip('+')) skip('-');
            if (!skipDigits()) return fail("expected an exponent");
        }
        double number = 0;
        // Overflow and underflow give the same error and leave `number` unset, so `toNumber` tells
        // them apart: `1e999` becomes infinite and `1e-999` becomes 0.
        if (std::from_chars(begin, rest_.data(), number).ec == std::errc()) return number;
        return toNumber(std::string(begin, rest_.data())).value_or(0);  // Out of range: infinite or 0.
    }

    bool skipDigits() {
        const auto before = rest_.size();
        while (!rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9') rest_.remove_prefix(1);
        return rest_.size() < before;
    }

    bool skip(char expected) {
        const bool found = rest_.starts_with(expected);
        if (found) rest_.remove_prefix(1);
        return found;
    }

    bool skip(std::string_view expected) {
        const bool found = rest_.starts_with(expected);
        if (found) rest_.remove_prefix(expected.size());
        return found;
    }

    Value fail(const char* problem) {
        problem_ = problem;
        return {};
    }

    std::string_view whole_;
    std::string_view rest_;
    // Views the literals passed to `fail`, which outlive the reader.
    std::string_view problem_;
    std::size_t entries_ = 0;
};

}  // namespace

Result<Value> table_text::read(std::string_view text) {
    // Handled before the reader starts, because nil means failure inside it.
    if (text == "nil") return Value();
    return Reader(text).readAll();
}

}  // namespace storyrt
