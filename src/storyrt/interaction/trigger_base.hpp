#pragma once

#include <optional>
#include <string>

#include "storyrt/math/ray.hpp"
#include "storyrt/stage/component.hpp"
#include "storyrt/tasks/timer.hpp"

namespace storyrt {

/// What both kinds of trigger have: a status with its age, the events `onenter`, `onexit` and `onupdate`, and shapes
/// that ride on the object or on its bones.
class TriggerBase : public Component {
public:
    /// Whether something hits the trigger.
    bool status() const { return status_; }
    /// Seconds of story time, without the time spent buffering.
    double timeSinceStatusChange() const { return timer_.totaltime; }

protected:
    explicit TriggerBase(const ComponentContext& context);

    void stepTimer() { timer_.step(); }
    /// A change restarts the timer and is announced.
    void setStatus(bool status);
    /// An event may destroy the trigger, which then announces nothing more.
    void announceChange(bool entered) const { announce(entered ? onenter_ : onexit_); }
    void announceUpdate() const { announce(onupdate_); }

    /// `host::noBone` when the entry names none, or the object has no such bone.
    int findBone(const Definition& entry) const;
    /// The world pose of a bone, or of the object itself.
    SRT frameOf(int bone) const;

    /// Whether the trigger's shapes are asked for, with or without the overlay.
    bool wantsDebug() const;
    bool drawsDebug() const;
    Color debugColor() const;
    /// As a circle that faces the viewer, with the object's name where that is asked for.
    void drawSphere(const Sphere& sphere, const Vector3& viewer) const;

private:
    void announce(const std::optional<std::string>& event) const;

    std::optional<std::string> onenter_;
    std::optional<std::string> onexit_;
    std::optional<std::string> onupdate_;
    bool debug_;
    bool status_ = false;
    Timer timer_;
};

}  // namespace storyrt
