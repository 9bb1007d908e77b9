#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "storyrt/foundation/handle.hpp"
#include "storyrt/foundation/log.hpp"
#include "storyrt/foundation/value.hpp"

namespace storyrt {

/// The methods through which its owner takes notifications, each under the notification's name.
/// It stops listening when it is destroyed.
struct Observer : Tracked {
    using Method = std::function<void(const std::vector<Value>& arguments)>;

    explicit Observer(std::string nameInErrors) : name(std::move(nameInErrors)) {}

    std::string name;
    std::map<std::string, Method> methods;
};

/// The notification centre, for messages between parts that do not know each other.
class Events {
public:
    explicit Events(const Log& log) : log_(log) {}

    /// Listening again has no further effect.
    void listen(Observer& observer, const std::string& name);
    void stopListening(Observer& observer, const std::string& name);

    /// Calls the observers in the order in which they began to listen. One that begins meanwhile is not called, nor is
    /// one that stops before its turn.
    void send(std::string_view name, const std::vector<Value>& arguments = {});

private:
    bool isListening(const Handle<Observer>& observer, const std::string& name) const;

    const Log& log_;
    std::map<std::string, std::vector<Handle<Observer>>> observers_;
};

}  // namespace storyrt
