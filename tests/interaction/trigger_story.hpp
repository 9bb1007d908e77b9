#pragma once

#include <utility>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "storyrt/interaction/look_at_trigger.hpp"
#include "storyrt/math/scalar.hpp"
#include "support/test_story.hpp"

namespace storyrt::test {

/// Its bone "hand" is three units above its origin.
inline constexpr const char* armModel = R"({"bones": {"hand": {"position": [0, 3, 0]}}})";

/// A story whose camera no rig moves, and which keeps the events "enter", "update" and "exit". Its text finds:
///
///     rig                      the default camera rig, for putting back
///     trigger(type, record)    makes the record a component that raises those events
///     withArm(definition)      makes it an actor whose model is the file "models/arm.vkd"
class TriggerStory : public TestStory {
public:
    explicit TriggerStory(const std::string& module, const StoryOptions& options = {})
        : TestStory(prelude + module, options) {
        for (const char* id : {"enter", "update", "exit"}) {
            story.dispatcher().addEventHook(
                id, [this, id](auto, const auto&) { events_.emplace_back(id); }, true);
        }
    }

    Handle<TriggerBase> create(std::string_view name) { return findTrigger(*story.findOrCreate(name)); }

    void turnCamera(double degreesLeft) {
        node("MainCamera").setRotation(Quaternion::fromAxisAngle(Vector3::up, math::radians(degreesLeft)));
    }

    void destroyOn(const char* event, const char* name) {
        story.dispatcher().addEventHook(event, [this, name](auto, const auto&) { story.destroy(name); });
    }

    /// Runs that many frames.
    std::vector<std::string> eventsOf(int count) {
        events_.clear();
        frames(count);
        return events_;
    }

private:
    static constexpr const char* prelude = R"(
        rig, def.cameras.MainCameraRig = def.cameras.MainCameraRig, {type = "Transform"}
        function trigger(type, record)
            record.type, record.onenter, record.onupdate, record.onexit = type, "enter", "update", "exit"
            return record
        end
        function withArm(definition) definition.type, definition.model = "Actor", "test:models/arm.vkd" end
    )";

    std::vector<std::string> events_;
};

}  // namespace storyrt::test
