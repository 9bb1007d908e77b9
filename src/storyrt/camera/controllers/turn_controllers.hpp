#pragma once

#include "storyrt/stage/component.hpp"

namespace storyrt {

/// Turns its object by drags with the left mouse button.
class DragController final : public Component {
public:
    explicit DragController(const ComponentContext& context);

    void onStart() override;
    void onUpdate() override;

private:
    double sensitivity_;  ///< Radians for each pixel.
};

/// Turns its object with the device.
class SensorController final : public Component {
public:
    using Component::Component;

    void onStart() override;
    void onUpdate() override;
};

}  // namespace storyrt
