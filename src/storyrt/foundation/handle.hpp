#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace storyrt {

/// The base of everything that a story may destroy while others still refer to it. Those others keep a `Handle`.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool alive() const { return !expired_; }

protected:
    Tracked() = default;
    ~Tracked() { expire(); }

    /// Kills every handle now, though the memory may be freed later.
    void expire() {
        expired_ = true;
        if (alive_) *alive_ = false;
    }

private:
    template <class>
    friend class Handle;

    /// Made for the first handle: most objects never have one, and need not pay for it.
    const std::shared_ptr<bool>& flag() const {
        if (!alive_) alive_ = std::make_shared<bool>(!expired_);
        return alive_;
    }

    bool expired_ = false;
    mutable std::shared_ptr<bool> alive_;
};

/// A weak reference to a `Tracked` object. It counts as empty once the object is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object), alive_(object ? static_cast<const Tracked*>(object)->flag() : nullptr) {}
    template <class U>
    Handle(const Handle<U>& other) requires std::convertible_to<U*, T*> : object_(other.get()), alive_(other.alive_) {}

    bool alive() const { return object_ && *alive_; }
    explicit operator bool() const { return alive(); }

    /// The object, or null when there is none.
    T* get() const { return alive() ? object_ : nullptr; }

    /// The object. Throws when there is none.
    T& operator*() const {
        if (!alive()) throw std::logic_error("use of an object that no longer exists");
        return *object_;
    }
    T* operator->() const { return &**this; }

    /// The same object as a more specific kind; empty when it is of another kind.
    template <class U>
    Handle<U> as() const {
        return dynamic_cast<U*>(get());
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

private:
    template <class>
    friend class Handle;

    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace storyrt
