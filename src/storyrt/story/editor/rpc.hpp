#pragma once

#include <string>
#include <string_view>

namespace storyrt {

class Story;

/// The editor link: what a connected editing application asks of a running story, between frames.
class RPC {
public:
    explicit RPC(Story& story) : story_(story) {}

    /// Runs a command given as JSON text, such as {"cmd": "pauseMovie"}. A bad one logs an error and changes nothing.
    void onCommand(std::string_view text);

    /// The engine's text for the audio emitter of that object; empty when it has none.
    std::string getAudioEmitter(std::string_view objectName) const;
    bool restoreCheckpoint(const std::string& saveName);
    /// The save's name as a JSON string, or null when it could not be written.
    std::string quickSave();
    bool quickLoad();
    /// A JSON object with the names of each machine's states.
    std::string getAllStatesAsJson() const;

private:
    Story& story_;
};

}  // namespace storyrt
