#pragma once

#include <stdexcept>

#include "devhost/engine.hpp"
#include "storyrt/app/runtime.hpp"
#include "storyrt/story/story.hpp"
#include "support/silence.hpp"

namespace storyrt::bench {

/// A package of this repository, initialised on the stand-in engine, whose log goes nowhere.
struct PlayedPackage {
    explicit PlayedPackage(const std::string& package, devhost::Settings settings = {}, std::string workingFolder = ".")
        : engine({.log = silence,
                  .packageFolder = STORYRT_SOURCE_DIR "/" + package,
                  .workingFolder = std::move(workingFolder),
                  .settings = std::move(settings)}) {
        if (const auto loaded = runtime.load(); !loaded) throw std::runtime_error(loaded.failure().message);
        engine.initialize(runtime.application());
    }

    // The constructor relies on this order: the engine is given `silence`, the runtime is built on
    // the engine and `story` refers into the runtime.
    Silence silence;
    devhost::Engine engine;
    Runtime runtime{engine};
    Story& story = runtime.story();
};

}  // namespace storyrt::bench
