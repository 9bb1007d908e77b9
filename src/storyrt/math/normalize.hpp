#pragma once

#include <algorithm>
#include <cmath>

#include "storyrt/math/componentwise.hpp"

namespace storyrt::math {

/// Whether it has a direction that `normalize` can find: every component finite, and one of them not 0.
template <Componentwise T>
bool canNormalize(const T& vector) {
    bool finite = true;
    bool zero = true;
    forEachComponent<T>([&](auto component) {
        finite = finite && std::isfinite(vector.*component.value);
        zero = zero && vector.*component.value == 0;
    });
    return finite && !zero;
}

/// For a length at which a square overflowed or underflowed: brought near 1 first, where none does.
template <Componentwise Vector>
double normalizeByParts(Vector& vector, double length) {
    if (!canNormalize(vector)) return length;
    double largest = 0;
    forEachComponent<Vector>([&](auto component) { largest = std::max(largest, std::abs(vector.*component.value)); });
    const Vector scaled = map(vector, [largest](double part) { return part / largest; });
    const double scaledLength = scaled.length();
    vector = scaled * (1 / scaledLength);
    return largest * scaledLength;
}

/// Scales a vector of any size to the length 1, if it has a direction (`canNormalize`), and returns the length it had.
/// One without stays as it is.
template <class Vector>
double normalize(Vector& vector) {
    // Below this length some square lost its precision to underflow.
    constexpr double shortestExact = 0x1p-511;
    const double length = vector.length();
    if constexpr (Componentwise<Vector>) {
        if (!(length >= shortestExact && std::isfinite(length))) return normalizeByParts(vector, length);
    }
    if (length > 0) vector = vector * (1 / length);
    return length;
}

template <class Vector>
Vector normalized(Vector vector) {
    normalize(vector);
    return vector;
}

}  // namespace storyrt::math
