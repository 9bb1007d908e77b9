#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace storyrt {

/// What went wrong, in words for a person; with file and line where there is one.
struct Failure {
    std::string message;
};

/// A value, or the `Failure` that prevented it. `Result<>` is plain success: `return {};`.
template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() : value_(std::in_place) {}
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : failure_(std::move(failure)) {}

    explicit operator bool() const { return value_.has_value(); }

    T& operator*() { return value_.value(); }
    const T& operator*() const { return value_.value(); }
    T* operator->() { return &value_.value(); }
    const T* operator->() const { return &value_.value(); }

    /// Its message is empty on success.
    const Failure& failure() const { return failure_; }

private:
    std::optional<T> value_;
    Failure failure_;
};

}  // namespace storyrt
