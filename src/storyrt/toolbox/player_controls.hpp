#pragma once

#include "storyrt/foundation/events.hpp"
#include "storyrt/host/time.hpp"
#include "storyrt/toolbox/tool.hpp"

namespace storyrt {

class Toolbox;

/// The transport window. It changes nothing itself: its listeners hear "onPlayerPrev", "onPlayerPause",
/// "onPlayerResume" and "onPlayerNext". It shows the name that the notification "segmentPlaying" carries.
class PlayerControls final : public WindowTool {
public:
    explicit PlayerControls(Toolbox& toolbox);

    void onUpdate() override;

private:
    void addLabels();
    void addButtons();

    const host::Time& time_;
    Observer observer_{"PlayerControls"};
    Handle<gui::Label> segment_;
    Handle<gui::Label> clock_;
};

}  // namespace storyrt
