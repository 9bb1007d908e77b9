#pragma once

#include "storyrt/stage/component.hpp"

namespace storyrt {

/// A type that content may name, with no effect. What makes an object a detector is `Stage::addDetector`.
class Detector final : public Component {
public:
    using Component::Component;
};

}  // namespace storyrt
