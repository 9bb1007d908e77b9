/*
 * Reads a line height out of a font's name, and measures UTF-8 text by counting the characters
 * that `takeCharacter` splits off one at a time.
 */
#include "devhost/picture/font.hpp"

#include <algorithm>
#include <bit>
#include <charconv>

namespace devhost {

Font Font::named(std::string_view uri, double scale) {
    constexpr std::string_view digits = "0123456789";
    Font font;
    if (const std::size_t last = uri.find_last_of(digits); last != std::string_view::npos) {
        // If only digits come before, npos + 1 wraps to 0, the start of the name.
        const std::size_t first = uri.find_last_not_of(digits, last) + 1;
        std::from_chars(uri.data() + first, uri.data() + last + 1, font.lineHeight);
    }
    font.lineHeight *= scale;
    return font;
}

Vector2 Font::measure(std::string_view text) const {
    double lines = 1, columns = 0, widest = 0;
    while (!text.empty()) {
        const bool ends = takeCharacter(text) == '\n';
        lines += ends ? 1 : 0;
        // A line break takes no column: "ab", a break and "abc" at a line height of 14 measure 21
        // by 28.
        columns = ends ? 0 : columns + 1;
        widest = std::max(widest, columns);
    }
    return {widest * advance(), lines * lineHeight};
}

char32_t takeCharacter(std::string_view& text) {
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the number of bytes: 0xC3 begins a pair, and with 0xA9 it makes 0xE9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;

    char32_t character = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that does not fit stays in the text and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

}  // namespace devhost
