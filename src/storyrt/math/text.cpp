/*
 * Writes vectors, rotations, colours, matrices and poses as text, with `inBraces` formatting the
 * numbers for all of them.
 */
#include "storyrt/math/text.hpp"

#include <fmt/core.h>

namespace storyrt {
namespace {

// The opening brace is written along with the first number, so the list must not be empty.
std::string inBraces(std::initializer_list<double> numbers) {
    std::string text;
    for (const double number : numbers) {
        text += text.empty() ? '{' : ',';
        // Not-a-number is written by hand because fmt would show its sign as "-nan". Fourteen
        // digits hide rounding noise: 0.1 + 0.2 comes out as 0.3.
        text += std::isnan(number) ? "nan" : fmt::format("{:.14g}", number);
    }
    return text + '}';
}

}  // namespace

std::string toText(const Vector2& vector) {
    return inBraces({vector.x, vector.y});
}

std::string toText(const Vector3& vector) {
    return inBraces({vector.x, vector.y, vector.z});
}

std::string toText(const Vector4& vector) {
    return inBraces({vector.x, vector.y, vector.z, vector.w});
}

std::string toText(const Quaternion& rotation) {
    return toText(rotation.toVec4());
}

std::string toText(const Color& color) {
    return inBraces({color.r, color.g, color.b, color.a});
}

std::string toText(const Matrix4& m) {
    return inBraces({m.m00, m.m01, m.m02, m.m03, m.m10, m.m11, m.m12, m.m13, m.m20, m.m21, m.m22, m.m23, m.m30, m.m31,
                     m.m32, m.m33});
}

std::string toText(const SRT& pose) {
    // Doubled braces are literal ones, so the last three close the placeholder and then print one
    // brace.
    return fmt::format("{{ S = {}, R = {}, T = {}}}", toText(pose.scale), toText(pose.rotation), toText(pose.position));
}

}  // namespace storyrt
