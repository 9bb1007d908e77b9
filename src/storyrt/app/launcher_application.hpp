#pragma once

#include "storyrt/app/story_application.hpp"
#include "storyrt/host/render_view.hpp"

namespace storyrt {

/// The package that has this entry; every other has the generic one.
inline constexpr std::string_view launcherPackage = "hearthway";

/// The launcher's entry. It adds the post effects of `def.filters`, and leaves the clock uncorrected.
class LauncherApplication final : public StoryApplication {
public:
    using StoryApplication::StoryApplication;

    void onRender() override;

private:
    void finishStartUp() override { initReplay(); }
    void addPostEffects();

    Handle<host::RenderView> filteredView_;
};

}  // namespace storyrt
