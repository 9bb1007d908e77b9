/*
 * Delivers named notifications to the observers that listen for them. Observers are held through
 * handles that turn null when their target is destroyed, so a list may contain dead entries until
 * the next `listen` or `stopListening` for that name sweeps them out. Sending works on a copy and
 * checks it against the live lists at each step.
 */
#include "storyrt/foundation/events.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace storyrt {

void Events::listen(Observer& observer, const std::string& name) {
    if (name.empty()) {
        log_.error("Null name specified for notification in Listen.");
        return;
    }
    // Keeps an observer at its first place in the order and prevents it from being called twice.
    if (isListening(&observer, name)) return;
    auto& listening = observers_[name];
    std::erase(listening, nullptr);
    listening.emplace_back(&observer);
}

void Events::stopListening(Observer& observer, const std::string& name) {
    const auto entry = observers_.find(name);
    if (entry == observers_.end()) return;
    std::erase_if(entry->second, [&observer](const auto& other) { return !other || other.get() == &observer; });
    // Drops the name along with its last observer, so unused names do not pile up.
    if (entry->second.empty()) observers_.erase(entry);
}

void Events::send(std::string_view name, const std::vector<Value>& arguments) {
    if (name.empty()) {
        log_.error("Null name sent to Send.");
        return;
    }
    const auto entry = observers_.find(std::string(name));
    if (entry == observers_.end()) return;

    // Copies throughout: a method may change who listens, and may destroy its own observer.
    const auto [message, listening] = *entry;
    for (const auto& observer : listening) {
        // Also false for an observer destroyed by an earlier method, which makes the dereferences
        // below valid.
        if (!isListening(observer, message)) continue;
        const auto found = observer->methods.find(message);
        // This copies the function, so it stays alive even if the method removes itself or
        // destroys its observer while running.
        if (const auto method = found == observer->methods.end() ? nullptr : found->second) {
            method(arguments);
        } else {
            // A missing method is logged, and the remaining observers still get their turn.
            log_.error(fmt::format("Cannot call {} on observer {}", message, observer->name));
        }
    }
}

bool Events::isListening(const Handle<Observer>& observer, const std::string& name) const {
    const auto entry = observers_.find(name);
    if (!observer || entry == observers_.end()) return false;
    return std::find(entry->second.begin(), entry->second.end(), observer) != entry->second.end();
}

}  // namespace storyrt
