#pragma once

#include <new>
#include <stdexcept>

#include "storyrt/host/application.hpp"
#include "storyrt/story/story.hpp"

namespace storyrt {

/// The generic entry: turns the engine's callbacks into the story's life, and lets no error out.
class StoryApplication : public host::Application {
public:
    explicit StoryApplication(Story& story) : story_(story) {}

    bool onInitialize() override;
    void onReshape(int width, int height) override;
    void onUpdate() override;
    void onRender() override;
    void onCommand(std::string_view text) override;
    void onTerminate() override;

protected:
    /// The last step of `onInitialize`, once the story has started.
    virtual void finishStartUp();
    void initReplay();

    Story& story() const { return story_; }

    /// Runs a callback's work. False when an error ended it, which is then in the log.
    template <class Work>
    bool guarded(std::string_view callback, Work work) {
        try {
            work();
            return true;
        } catch (const std::bad_alloc&) {
            story_.reportFailure(callback, std::runtime_error("there is not enough memory for the story"));
            return false;
        } catch (const std::exception& error) {
            story_.reportFailure(callback, error);
            return false;
        }
    }

private:
    Story& story_;
};

}  // namespace storyrt
