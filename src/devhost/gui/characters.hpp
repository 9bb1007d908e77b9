#pragma once

#include <string_view>
#include <vector>

namespace devhost {

/// The characters of a UTF-8 text, each with all its bytes.
inline std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> all;
    while (!text.empty()) {
        std::size_t length = 1;
        while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0U) == 0x80U) ++length;
        all.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return all;
}

}  // namespace devhost
