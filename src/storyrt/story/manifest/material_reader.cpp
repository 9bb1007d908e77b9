/*
 * Reads material files as data, without running them, and picks out the textures they name.
 * `Reader` goes through the text once by recursive descent: `assignments` calls `value`, which
 * calls `entries` for tables, which calls `key` and `value` again. Syntax errors are thrown inside
 * and become a `Failure` in `readMaterials`. `texturesOf` then works on the resulting tables.
 */
#include "storyrt/story/manifest/material_reader.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/core.h>

#include "storyrt/foundation/table.hpp"

namespace storyrt {
namespace {

// Bounds the recursion, so that deeply nested input ends in an error instead of exhausting the
// stack.
constexpr int maxDepth = 32;

bool isNameCharacter(char c) {
    // The dot lets 1.5 and a.b each be read as one word. `isalnum` needs the cast, since negative
    // values are not allowed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

class Reader {
public:
    // Only a view is kept, so the text must outlive the reader.
    explicit Reader(std::string_view text) : text_(text) {}

    /// The file's assignments, by name. Throws at the first thing that is not data.
    TablePtr assignments() {
        auto assigned = Table::make();
        // Blanks are skipped before the test, so trailing spaces and comments do not count as
        // another assignment.
        while (skipBlanks(), !rest().empty()) {
            const auto name = word();
            expect("=");
            assigned->set(name, value(0));
            accept(";");
        }
        return assigned;
    }

private:
    std::string_view rest() const { return text_.substr(position_); }

    [[noreturn]] void fail() const {
        const auto before = text_.substr(0, position_);
        throw std::runtime_error(fmt::format("line {}: not data", std::ranges::count(before, '\n') + 1));
    }

    /// Moves past the next `end`, or to the end of the text; gives what came before it.
    std::string_view through(std::string_view end) {
        // When `end` is missing, `find` gives npos and the rest of the text is taken. The minimum
        // below then keeps the position inside the text.
        const auto passed = rest().substr(0, rest().find(end));
        position_ = std::min(text_.size(), position_ + passed.size() + end.size());
        return passed;
    }

    void skipBlanks() {
        // Loops because a comment may be followed by more blanks or another comment.
        while (true) {
            position_ = std::min(text_.find_first_not_of(" \t\r\n", position_), text_.size());
            if (!rest().starts_with("--")) return;
            through(rest().starts_with("--[[") ? "]]" : "\n");
        }
    }

    bool accept(std::string_view token) {
        // Blanks stay skipped even when the token is not there. Tokens match as prefixes, so "["
        // also matches the start of "[[".
        skipBlanks();
        if (!rest().starts_with(token)) return false;
        position_ += token.size();
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) fail();
    }

    /// A name or a number without its sign.
    std::string_view word() {
        skipBlanks();
        const auto start = position_;
        // Keeps 1e-5 together as one word. The word must start with a digit, so the minus in
        // size-1 is not taken in. Or-ing with a space turns E into e.
        const auto signsExponent = [&] {
            return position_ > start && std::isdigit(static_cast<unsigned char>(text_[start])) &&
                   (text_[position_] == '-' || text_[position_] == '+') && (text_[position_ - 1] | ' ') == 'e';
        };
        while (position_ < text_.size() && (isNameCharacter(text_[position_]) || signsExponent())) ++position_;
        // An empty word is an error, so every successful call moves forward.
        if (position_ == start) fail();
        return text_.substr(start, position_ - start);
    }

    std::string quoted(char quote) {
        std::string text;
        // The opening quote has already been passed. A backslash just takes the next character as
        // it is, so \" gives a quote and \n gives the letter n. A bare line break before the
        // closing quote is an error.
        for (; position_ < text_.size() && text_[position_] != '\n'; ++position_) {
            if (text_[position_] == quote) return ++position_, text;
            if (text_[position_] == '\\' && position_ + 1 < text_.size()) ++position_;
            text += text_[position_];
        }
        fail();
    }

    Value value(int depth) {
        if (depth > maxDepth) fail();
        if (accept("{")) return entries("}", depth);
        if (accept("\"")) return quoted('"');
        if (accept("'")) return quoted('\'');
        if (accept("[[")) return through("]]");

        const double sign = accept("-") ? -1 : 1;
        const auto name = word();
        if (const auto number = toNumber(name)) return sign * *number;
        // The arguments of a call must be readable but are dropped. A call gives false, as does
        // any bare name other than true, nil included.
        if (accept("(")) entries(")", depth);
        return name == "true";
    }

    /// The key of the entry that begins here; nil, without moving, when it has none.
    Value key(int depth) {
        skipBlanks();
        // "[[" begins a long string, which is a list item, so it must not be taken for a bracketed
        // key.
        if (!rest().starts_with("[[") && accept("[")) {
            auto bracketed = value(depth + 1);
            expect("]");
            expect("=");
            return bracketed;
        }
        const auto start = position_;
        if (!rest().empty() && isNameCharacter(rest().front())) {
            // A word is a key only when "=" follows. In {a = 1} it is one, while in {true} the
            // position goes back so that `value` can read the word again.
            if (const auto name = word(); accept("=")) return name;
        }
        position_ = start;
        return {};
    }

    Value entries(std::string_view closing, int depth) {
        const auto table = Table::make();
        double position = 0;
        while (!accept(closing)) {
            auto name = key(depth);
            // Only entries without a key advance the position: {5, x = 6, 7} stores 5 at 1, 6 at x
            // and 7 at 2.
            table->set(name.isNil() ? Value(++position) : std::move(name), value(depth + 1));
            // After a separator the loop tests for the closing token again, which permits {1,}.
            // Without a separator the closing token must follow, so {1 2} fails.
            if (accept(",") || accept(";")) continue;
            expect(closing);
            break;
        }
        return table;
    }

    std::string_view text_;
    std::size_t position_ = 0;
};

}  // namespace

Result<Value> readMaterials(std::string_view text) {
    try {
        // The whole file has to be readable, even though only `materials` is used.
        const auto materials = Reader(text).assignments()->field("materials");
        if (materials.table()) return materials;
        return Failure{"no list is assigned to materials"};
    } catch (const std::runtime_error& error) {
        return Failure{error.what()};
    }
}

std::vector<std::string> texturesOf(const Value& materials) {
    std::vector<std::string> textures;
    const auto add = [&textures](const Value& parameter) {
        const auto uri = parameter.text();
        // The ending is compared without a dot and by case: "rock.dds" counts, "rock.DDS" does
        // not, and neither does a bare "dds".
        if (uri && uri->size() > 3 && uri->ends_with("dds")) textures.emplace_back(*uri);
    };
    if (!materials.table()) return textures;
    for (const auto& material : materials.table()->items()) {
        const auto* parameters = material["parameters"].table();
        if (!parameters) continue;
        // Parameters may be listed or named, so both parts are searched. A texture used twice
        // appears twice in the result.
        for (const auto& parameter : parameters->items()) add(parameter);
        for (const auto& [name, parameter] : parameters->keyed()) add(parameter);
    }
    return textures;
}

}  // namespace storyrt
