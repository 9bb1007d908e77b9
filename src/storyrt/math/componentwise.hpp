#pragma once

#include <concepts>
#include <iterator>
#include <type_traits>
#include <utility>

// The arithmetic and comparisons that the value types of doubles share, written once. A type takes part by listing
// its components and the operators it offers:
//
//     static constexpr double Vector2::*components[] = {&Vector2::x, &Vector2::y};
//     static constexpr math::Operators operators = math::vectorOperators;
//
// Both operands of a binary operator are of one type, so a vector and a colour never mix.

namespace storyrt {
namespace math {

/// What a type offers beyond `+` and `-` of two, times a number on the right, and the comparisons.
struct Operators {
    bool product = false;      ///< `a * b`, component by component.
    bool quotient = false;     ///< `a / b` component by component, and `a / number`.
    bool vectorForms = false;  ///< `number * a`, `-a`, `+=`, `-=` and `*=`.
};

inline constexpr Operators vectorOperators{.product = true, .quotient = true, .vectorForms = true};

template <class T>
concept Componentwise = requires {
    { T::operators } -> std::convertible_to<Operators>;
    { T::components[0] } -> std::convertible_to<double T::*>;
};

template <class T>
concept WithProduct = Componentwise<T> && T::operators.product;
template <class T>
concept WithQuotient = Componentwise<T> && T::operators.quotient;
template <class T>
concept WithVectorForms = Componentwise<T> && T::operators.vectorForms;

/// Calls `each` with every component's member pointer, as a constant, so that the optimiser sees plain fields.
template <Componentwise T, class Each>
constexpr void forEachComponent(Each each) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (each(std::integral_constant<double T::*, T::components[I]>{}), ...);
    }
    (std::make_index_sequence<std::size(T::components)>{});
}

template <Componentwise T, class Combine>
constexpr T combine(const T& a, const T& b, Combine op) {
    T result{};
    forEachComponent<T>([&](auto component) { result.*component.value = op(a.*component.value, b.*component.value); });
    return result;
}

template <Componentwise T, class Change>
constexpr T map(const T& a, Change change) {
    T result{};
    forEachComponent<T>([&](auto component) { result.*component.value = change(a.*component.value); });
    return result;
}

template <Componentwise T, class Test>
constexpr bool holdsForAll(const T& a, const T& b, Test test) {
    bool holds = true;
    forEachComponent<T>([&](auto component) { holds = holds && test(a.*component.value, b.*component.value); });
    return holds;
}

}  // namespace math

template <math::Componentwise T>
constexpr T operator+(const T& a, const T& b) {
    return math::combine(a, b, [](double p, double q) { return p + q; });
}

template <math::Componentwise T>
constexpr T operator-(const T& a, const T& b) {
    return math::combine(a, b, [](double p, double q) { return p - q; });
}

template <math::Componentwise T>
constexpr T operator*(const T& a, double s) {
    return math::map(a, [s](double p) { return p * s; });
}

template <math::WithProduct T>
constexpr T operator*(const T& a, const T& b) {
    return math::combine(a, b, [](double p, double q) { return p * q; });
}

template <math::WithQuotient T>
constexpr T operator/(const T& a, const T& b) {
    return math::combine(a, b, [](double p, double q) { return p / q; });
}

template <math::WithQuotient T>
constexpr T operator/(const T& a, double s) {
    return math::map(a, [s](double p) { return p / s; });
}

template <math::WithVectorForms T>
constexpr T operator*(double s, const T& a) {
    return a * s;
}

template <math::WithVectorForms T>
constexpr T operator-(const T& a) {
    return a * -1;
}

template <math::WithVectorForms T>
constexpr T& operator+=(T& a, const T& b) {
    return a = a + b;
}

template <math::WithVectorForms T>
constexpr T& operator-=(T& a, const T& b) {
    return a = a - b;
}

template <math::WithVectorForms T>
constexpr T& operator*=(T& a, double s) {
    return a = a * s;
}

/// A comparison holds when it holds for every component, so `<` is no ordering.
template <math::Componentwise T>
constexpr bool operator==(const T& a, const T& b) {
    return math::holdsForAll(a, b, [](double p, double q) { return p == q; });
}

template <math::Componentwise T>
constexpr bool operator<(const T& a, const T& b) {
    return math::holdsForAll(a, b, [](double p, double q) { return p < q; });
}

template <math::Componentwise T>
constexpr bool operator<=(const T& a, const T& b) {
    return math::holdsForAll(a, b, [](double p, double q) { return p <= q; });
}

template <math::Componentwise T>
constexpr bool operator>(const T& a, const T& b) {
    return b < a;
}

template <math::Componentwise T>
constexpr bool operator>=(const T& a, const T& b) {
    return b <= a;
}

}  // namespace storyrt
