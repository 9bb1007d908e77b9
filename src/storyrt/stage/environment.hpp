#pragma once

#include "storyrt/fsm/vocabulary.hpp"
#include "storyrt/host/host.hpp"
#include "storyrt/stage/debug_flags.hpp"
#include "storyrt/stage/definition_tree.hpp"
#include "storyrt/stage/persist.hpp"
#include "storyrt/stage/replay.hpp"
#include "storyrt/tasks/task_context.hpp"

namespace storyrt {

/// What belongs to one loaded runtime and outlives every run of its story. The runtime hands it down by reference.
struct Environment {
    explicit Environment(host::Host& engine)
        : host(engine), log(engine.log()), tasks(engine.time(), log), def(log), replay(engine.platform(), log) {}

    host::Host& host;
    Log log;
    TaskContext tasks;
    DefinitionTree def;
    DebugFlags debug;
    Vocabulary vocabulary;
    Replay replay;
    std::optional<Persist> persist;
};

}  // namespace storyrt
