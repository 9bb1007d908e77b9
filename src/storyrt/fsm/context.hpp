#pragma once

#include <string_view>

#include "storyrt/foundation/log.hpp"
#include "storyrt/fsm/variables.hpp"
#include "storyrt/fsm/vocabulary.hpp"
#include "storyrt/host/host.hpp"

namespace storyrt {

class TaskContext;

/// Where story-wide events go. It hands them on to `Machines::signal`.
class Broadcaster {
public:
    virtual ~Broadcaster() = default;
    virtual void broadcast(std::string_view event, const Value& data) = 0;
};

/// What state machines need of their story. All of it outlives them.
struct MachineContext {
    host::Host& host;
    const Log& log;
    TaskContext& tasks;
    const Vocabulary& vocabulary;
    Variables& globals;
    Broadcaster& broadcaster;
};

}  // namespace storyrt
