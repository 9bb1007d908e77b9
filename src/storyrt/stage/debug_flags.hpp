#pragma once

#include <string>

#include "storyrt/foundation/definition.hpp"

namespace storyrt {

/// The development switches `debug`, which content and the editor link write.
struct DebugFlags {
    /// Takes every flag that the record holds.
    void read(const Definition& record);
    /// Sets the flag of that name, or gives it its default when the value is absent. Other names mean nothing.
    void set(std::string_view name, const Definition& value);
    /// Whether the switch of that name is on; nothing when no switch has the name.
    std::optional<bool> isOn(std::string_view name) const;
    /// What a release candidate shows: nothing.
    void switchOff();

    bool showsInfo() const { return overlay && info; }

    bool overlay = false;  ///< Most of the others show something only together with this one.
    bool info = false;
    bool showVariables = false;
    bool showBroadcastEvents = false;
    bool triggers = false;
    bool triggerNames = false;
    bool camera = false;
    bool audioEmitters = false;
    bool audioOccluders = false;
    bool disableCheckpoints = false;
    int fontsize = 14;
    Color textcolor = Color::white;

    bool displayTimeCode = false;
    int displayTimeCodeTextSize = 14;
    Color displayTimeCodeTextColor = Color::white;
    int displayTimeCodeZeroPadding = 5;
};

/// The URI of the debug font in that size.
std::string debugFont(int size);

}  // namespace storyrt
