#pragma once

#include <array>
#include <vector>

#include "devhost/names.hpp"

namespace devhost {

struct Image {
    /// Red, green and blue.
    using Pixel = std::array<std::uint8_t, 3>;
    /// No side of an image is longer.
    static constexpr int maxSide = 8192;

    const Pixel& at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }

    /// The bytes of a file.
    std::string toTga() const;
    std::string toPng() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  ///< Row by row, from the top.
};

}  // namespace devhost
