#pragma once

#include "storyrt/gui/widgets/check_box.hpp"
#include "storyrt/toolbox/tool.hpp"

namespace storyrt {

class Toolbox;

/// The window with the switches for the frame rate, the profilers and the draw order. No descriptor builds it: a
/// project that wants it among the tools adds it.
class Settings final : public WindowTool {
public:
    /// `onInitialized` runs last, and may add to the window.
    static std::unique_ptr<Settings> create(Toolbox& toolbox, const std::function<void(Settings&)>& onInitialized = {});

    Handle<gui::CheckBox> fps;
    Handle<gui::CheckBox> profile;
    Handle<gui::CheckBox> scriptProfile;
    Handle<gui::CheckBox> resourceTiming;
    Handle<gui::CheckBox> drawSortOrder;

private:
    explicit Settings(Toolbox& toolbox);
    /// Below the earlier ones.
    Handle<gui::CheckBox> addSwitch(const std::string& caption, const std::function<void(bool on)>& apply);
};

}  // namespace storyrt
