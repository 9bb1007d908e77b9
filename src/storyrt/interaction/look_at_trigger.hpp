#pragma once

#include <vector>

#include "storyrt/interaction/trigger_base.hpp"

namespace storyrt {

/// Tells the story whether one of its detectors, such as the main camera, looks at one of the object's spheres.
class LookAtTrigger final : public TriggerBase {
public:
    /// What the late update tests. With `Touch` it is a press on the screen, which counts for one frame and raises the
    /// same events, but leaves `status` and its age alone.
    enum class Test { Look, Touch };

    explicit LookAtTrigger(const ComponentContext& context);

    void onStart() override;
    void onLateUpdate() override;

    void install(Test test) { test_ = test; }

private:
    struct Volume {
        Sphere sphere;  ///< Its centre is in the frame of the bone, or of the object; its radius in world units.
        int bone;
    };

    void onLateUpdateLook();
    bool evaluate() const;
    bool isLookedAt(const Volume& volume, const SRT& ownerWorld, const Ray& look) const;
    bool checkHeightRequirement(const Vector3& detector, const Vector3& centre) const;

    void onLateUpdateTouch();
    bool evaluateTouch();
    std::optional<Vector2> pressPosition() const;

    Sphere place(const Volume& volume, const SRT& ownerWorld) const;
    void renderDebug() const;

    std::vector<Volume> volumes_;
    std::optional<double> heightmin_;
    std::optional<double> heightmax_;
    Test test_ = Test::Look;
    bool touchStatus_ = false;
    bool touch_ = false;  ///< The present press has been tested.
};

/// The trigger whose status stands for the object in conditions: its look-at trigger, which goes back to testing the
/// look, or else its trigger component. Empty when it has neither.
Handle<TriggerBase> findTrigger(StoryObject& object);

}  // namespace storyrt
