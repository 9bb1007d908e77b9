#pragma once

#include "storyrt/audio/audio_clip.hpp"
#include "support/test_story.hpp"

namespace storyrt::test {

/// A story at ten frames a second whose state holds the clips "music" (10 s), "chime" (1 s) and "field" (surround),
/// the table "sfx" with "click" and "hum" (a loop from 100 to 400 ms), and the emitter "radio".
class AudioStory : public TestStory {
public:
    /// `actions` are those of the state; `more` is further text of the module.
    explicit AudioStory(const std::string& actions = "", const std::string& more = "", StoryOptions options = {})
        : TestStory(module(actions) + more, withSounds(std::move(options))) {}

    /// The engine's half of a clip, or of an emitter. Each throws when there is none.
    devhost::AudioSound& sound(std::string_view clipId) {
        return static_cast<devhost::AudioSound&>(*audio.findAudioClip(clipId)->soundhandle());
    }
    devhost::AudioEmitter& emitter(std::string_view id) {
        return static_cast<devhost::AudioEmitter&>(*audio.findAudioEmitter(id));
    }

    AudioManager& audio = story.audio();
    devhost::AudioManager& mixer = engine.audioManager();

private:
    static std::string module(const std::string& actions) {
        return R"(
            function emitter(name, fields)
                fields.type, fields.name = "AudioEmitterComponent", name .. "__audioemittercomponent"
                def.audioemitters[name] = {type = "Transform", components = {fields}}
            end
            def.audioemitters = {}
            emitter("radio", {})
            def.audioclips = {
                music = {type = "AudioClip", uri = "test:long.wav"},
                chime = {type = "AudioClip", uri = "test:short.wav"},
                field = {type = "AudioClip", uri = "test:long.wav", surround = true}}
            def.audio.sfx = {type = "AudioTable", clips = {
                click = {"test:short.wav"},
                hum = {"test:short.wav", 100, 400, true, true, {offset = 5, interval = 50}}}}
            machine("Main", {start = {active = {"music", "chime", "field", "sfx", "radio"}, actions = {segment, )" +
               actions + "}}})\n";
    }

    static StoryOptions withSounds(StoryOptions options) {
        options.fps = 10;
        options.files = {{"long.wav", R"({"seconds": 10})"}, {"short.wav", R"({"seconds": 1})"}};
        return options;
    }
};

}  // namespace storyrt::test
