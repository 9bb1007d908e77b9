#pragma once

#include "storyrt/stage/stage.hpp"

namespace storyrt {

/// The spinner that a head-mounted display shows while the story waits for content.
inline constexpr std::string_view progressHud = "infiniteprogress";

/// Named objects that are shown over the story.
class HUDManager {
public:
    explicit HUDManager(Stage& stage) : stage_(stage) {}

    /// Writes the category `hud`.
    static void addDefinitions(DefinitionTree& definitions);

    /// Makes a HUD, hidden, from the `hud` definition of that name.
    void createHUD(std::string_view id, std::string_view defname);
    void destroyHUD(std::string_view id);
    /// An id that was never created does nothing.
    void showHUD(std::string_view id) const { setVisibility(id, true); }
    void hideHUD(std::string_view id) const { setVisibility(id, false); }

    Handle<StoryObject> getHUDObject(std::string_view id) const;
    std::size_t activeCount() const { return hud_.size(); }

private:
    void setVisibility(std::string_view id, bool visible) const;

    Stage& stage_;
    Stage::Objects hud_;
};

}  // namespace storyrt
