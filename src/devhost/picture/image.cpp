/*
 * Encodes the pixels as TGA or PNG into a string, with stb's writer handing the file to `append`
 * piece by piece.
 */
#include "devhost/picture/image.hpp"

#include <stb/stb_image_write.h>

namespace devhost {
namespace {

constexpr int channels = sizeof(Image::Pixel);

void append(void* bytes, void* data, int size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
}

}  // namespace

std::string Image::toTga() const {
    std::string bytes;
    stbi_write_tga_to_func(append, &bytes, width, height, channels, pixels.data());
    return bytes;
}

std::string Image::toPng() const {
    std::string bytes;
    // The last argument is the length of a row in bytes: 300 for 100 pixels, as rows have no
    // padding.
    stbi_write_png_to_func(append, &bytes, width, height, channels, pixels.data(), width * channels);
    return bytes;
}

}  // namespace devhost
