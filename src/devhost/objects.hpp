#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devhost/names.hpp"

namespace devhost {

/// Objects in the order of their arrival, and by their names where they have one. Destroying one costs nothing here:
/// dead handles are dropped by a later `add`, which therefore must not happen during a walk.
template <class T>
class Roster {
public:
    void add(T& object) {
        if (handles_.size() == handles_.capacity()) sweep();
        handles_.emplace_back(&object);
        if constexpr (requires { object.getName(); }) {
            const std::string& name = object.getName();
            auto same = byName_.find(name);
            if (same == byName_.end()) same = byName_.emplace(name, std::vector<Handle<T>>()).first;
            same->second.emplace_back(&object);
        }
    }

    /// Visits the living, oldest first.
    template <class Visit>
    void forEach(Visit visit) const {
        for (const Handle<T>& handle : handles_) {
            if (T* object = handle.get()) visit(*object);
        }
    }

    /// The newest living one that passes the test, or null.
    template <class Test>
    T* newest(Test test) const {
        for (auto handle = handles_.rbegin(); handle != handles_.rend(); ++handle) {
            if (T* object = handle->get(); object && test(*object)) return object;
        }
        return nullptr;
    }

    /// The newest living one of that name that passes the test, or null.
    template <class Test>
    T* newestNamed(std::string_view name, Test test) const {
        const auto same = byName_.find(name);
        if (same == byName_.end()) return nullptr;
        for (auto handle = same->second.rbegin(); handle != same->second.rend(); ++handle) {
            if (T* object = handle->get(); object && test(*object)) return object;
        }
        return nullptr;
    }

    T* named(std::string_view name) const {
        return newestNamed(name, [](const T&) { return true; });
    }

    std::vector<T*> living() const {
        std::vector<T*> objects;
        forEach([&objects](T& object) { objects.push_back(&object); });
        return objects;
    }

private:
    void sweep() {
        const auto dead = [](const Handle<T>& handle) { return !handle; };
        std::erase_if(handles_, dead);
        for (auto same = byName_.begin(); same != byName_.end();) {
            std::erase_if(same->second, dead);
            same = same->second.empty() ? byName_.erase(same) : std::next(same);
        }
        handles_.reserve(2 * handles_.size());
    }

    std::vector<Handle<T>> handles_;
    std::map<std::string, std::vector<Handle<T>>, std::less<>> byName_;
};

/// Owns the memory of host objects. That of a destroyed one stays until `collect`, so whoever is still working on it
/// further up the stack may finish.
class Objects {
public:
    template <class T, class... Arguments>
    T& make(Arguments&&... arguments) {
        auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        all_.push_back(object);
        return *object;
    }

    std::uint64_t nextHandle() { return ++lastHandle_; }
    /// To be called once for each object that has expired.
    void retire() { ++retired_; }
    /// Call it only between frames. It waits until the sweep is worth its cost.
    void collect();

    std::size_t liveCount() const { return all_.size() - retired_; }

private:
    std::vector<std::shared_ptr<storyrt::Tracked>> all_;
    std::size_t retired_ = 0;
    std::uint64_t lastHandle_ = 0;
};

/// The name and the lifetime of a host object that `Objects` made. It may be destroyed twice, and from its own hooks.
template <class Interface>
class Owned : public Interface {
public:
    Owned(Objects& objects, std::string_view name) : objects_(objects), name_(name) {}
    ~Owned() override = default;

    const std::string& getName() const final { return name_; }
    std::uint64_t nativeHandle() const final { return handle_; }

    void destroy() final {
        if (std::exchange(dying_, true)) return;
        release();
        std::exchange(parts_, {}).forEach([](host::Object& part) { part.destroy(); });
        this->expire();
        objects_.retire();
    }

    /// From the start of `destroy` on.
    bool dying() const { return dying_; }

    /// Makes an object that goes with this one.
    template <class T, class... Arguments>
    T& makePart(Arguments&&... arguments) {
        T& part = objects_.make<T>(std::forward<Arguments>(arguments)...);
        parts_.add(part);
        return part;
    }

protected:
    /// The first step of `destroy`, while the object and its parts are still alive.
    virtual void release() {}

private:
    Objects& objects_;
    std::string name_;
    std::uint64_t handle_ = objects_.nextHandle();
    Roster<host::Object> parts_;
    bool dying_ = false;
};

/// An object that is no more than its name and the record that described it.
class Described final : public Owned<host::Object> {
public:
    Described(Objects& objects, std::string_view name, Value record = {})
        : Owned(objects, name), description(std::move(record)) {}

    Value description;
};

}  // namespace devhost
