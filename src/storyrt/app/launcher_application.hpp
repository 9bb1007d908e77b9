#pragma once

#include "storyrt/app/story_application.hpp"

namespace storyrt {

/// The package that has this entry; every other has the generic one.
inline constexpr std::string_view launcherPackage = "hearthway";

/// The launcher's entry. It adds the post effects of `def.filters`, and leaves the clock uncorrected.
class LauncherApplication final : public StoryApplication {
public:
    using StoryApplication::StoryApplication;

    void onReshape(int width, int height) override;

private:
    void finishStartUp() override { initReplay(); }
    void addPostEffects();

    bool hasPostEffects_ = false;
};

}  // namespace storyrt
