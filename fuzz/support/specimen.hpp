#pragma once

#include "storyrt/foundation/value.hpp"
#include "support/scratch.hpp"

namespace storyrt::fuzz {

/// The package "specimen", which has an object of every type and every component. Its modules run only once.
class Specimen {
public:
    Specimen();

    const Scratch& scratch() const { return scratch_; }
    /// A fresh copy of its `def` and its `debug`, under those names.
    Value globals() const;

private:
    Scratch scratch_;
    Value globals_;
};

/// The one that all inputs of this process share.
const Specimen& specimen();

}  // namespace storyrt::fuzz
