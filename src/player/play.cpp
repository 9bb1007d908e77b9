#include "player/play.hpp"

#include "player/input_feed.hpp"
#include "player/session.hpp"
#include "player/trace.hpp"

namespace player {
namespace {

using storyrt::Result;

class Playback {
public:
    Playback(const PlayOptions& options, Session& session)
        : options_(options), session_(session), engine_(session.engine()) {}

    Result<> run() {
        if (Result<> loaded = session_.load(); !loaded) return loaded;
        if (Result<> opened = openFiles(); !opened) return opened;
        if (Result<> started = session_.start(); !started) return started;
        while (!engine_.finished() && engine_.frame() != options_.frames) {
            if (Result<> played = playFrame(); !played) return played;
        }
        return {};
    }

private:
    Result<> openFiles() {
        if (options_.input) {
            if (Result<> opened = input_.emplace(*options_.input, engine_.script()).open(); !opened) return opened;
        }
        return options_.trace ? trace_.emplace(*options_.trace).open() : Result<>();
    }

    Result<> playFrame() {
        if (Result<> read = input_ ? input_->readAvailable() : Result<>(); !read) return read;
        engine_.runFrames();
        return trace_ ? trace_->writeFrame(engine_, session_.runtime().story()) : Result<>();
    }

    const PlayOptions& options_;
    Session& session_;
    devhost::Engine& engine_;
    std::optional<InputFeed> input_;
    std::optional<Trace> trace_;
};

}  // namespace

ExitStatus play(const PlayOptions& options) {
    Session session(options.engine);
    return session.finish(Playback(options, session).run());
}

}  // namespace player
