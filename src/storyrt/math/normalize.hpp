#pragma once

namespace storyrt::math {

/// Scales a vector of any size to the length 1, if it has a length above 0, and returns the length it had.
template <class Vector>
double normalize(Vector& vector) {
    const double length = vector.length();
    if (length > 0) vector = vector * (1 / length);
    return length;
}

template <class Vector>
Vector normalized(Vector vector) {
    normalize(vector);
    return vector;
}

}  // namespace storyrt::math
