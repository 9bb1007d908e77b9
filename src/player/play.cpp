/*
 * Runs one playback, from loading the package to the exit status. A Session owns the engine and
 * the runtime, and Playback drives them: load, open the input and trace files, start the story,
 * then run frames until the story finishes, the frame limit is reached or the window stops
 * waiting. The first step that fails ends the run, and its Result goes to Session::finish. One
 * loop serves both ways of playing, with a null window_ standing for headless.
 */
#include "player/play.hpp"

#include <cstdio>

#include "devhost/picture/window.hpp"
#include "player/developer_tools.hpp"
#include "player/input_feed.hpp"
#include "player/session.hpp"
#include "player/trace.hpp"
#include "storyrt/foundation/files.hpp"

namespace player {
namespace {

using storyrt::Result;

class Playback {
public:
    Playback(const PlayOptions& options, Session& session)
        : options_(options), session_(session), engine_(session.engine()) {}

    Result<> run() {
        if (Result<> loaded = session_.load(); !loaded) return loaded;
        // Opened before the story starts, so that a bad input or trace path ends the run before
        // the first frame.
        if (Result<> opened = openFiles(); !opened) return opened;
        if (Result<> started = session_.start(); !started) return started;
        if (auto* toolbox = session_.runtime().toolbox()) openDeveloperTools(*toolbox);
        if (!options_.headless && devhost::Window::hasDisplay()) openWindow();
        // Also reached when a window was wanted but could not be opened.
        if (!window_ && !options_.frames && (!options_.input || *options_.input == "-")) {
            engine_.log().write(storyrt::Severity::Message,
                                "Headless without --frames or an input file: playing until the story exits or launches "
                                "another; stop it with Ctrl-C, or give --frames N");
        }
        // An empty frames differs from every number, so without a limit this comparison never
        // stops the loop. awaitFrame comes last, so a finished run does not wait for another
        // frame.
        while (!engine_.finished() && engine_.frame() != options_.frames && (!window_ || window_->awaitFrame())) {
            if (Result<> played = playFrame(); !played) return played;
        }
        return options_.screenshot ? writeScreenshot(*options_.screenshot) : Result<>();
    }

private:
    void openWindow() {
        if (auto opened = devhost::Window::open(engine_)) {
            window_ = std::move(*opened);
        } else {
            engine_.log().write(storyrt::Severity::Warning, opened.failure().message + "; playing headless");
        }
    }

    Result<> writeScreenshot(const std::string& path) {
        // Taken at the size in the engine's options, so it needs no window.
        const auto image = engine_.picture().photograph({engine_.options().width, engine_.options().height});
        return image ? storyrt::replaceFile(path, image->toPng()) : image.failure();
    }

    Result<> openFiles() {
        if (options_.input) {
            if (Result<> opened = input_.emplace(*options_.input, engine_.script(), engine_.log()).open(); !opened)
                return opened;
        }
        return options_.trace ? trace_.emplace(*options_.trace).open() : Result<>();
    }

    Result<> playFrame() {
        if (Result<> read = input_ ? input_->readAvailable() : Result<>(); !read) return read;
        // Headless frames advance by a fixed step from the fps option, however long they really
        // take.
        engine_.runFrame(window_ ? window_->frameSeconds() : 1 / engine_.options().fps);
        if (auto* toolbox = session_.runtime().toolbox()) updateDeveloperTools(*toolbox);
        if (Result<> shown = window_ ? window_->show() : Result<>(); !shown) return shown;
        std::fflush(stderr);  // the log holds its lines until the frame is over
        // Written last, since the line describes the finished frame.
        return trace_ ? trace_->writeFrame(engine_, session_.runtime().story()) : Result<>();
    }

    const PlayOptions& options_;
    Session& session_;
    devhost::Engine& engine_;
    std::optional<InputFeed> input_;
    std::optional<Trace> trace_;
    std::unique_ptr<devhost::Window> window_;
};

/// With the files of this run, which the story must never write over.
devhost::EngineOptions protectingOwnFiles(const PlayOptions& options) {
    devhost::EngineOptions engine = options.engine;
    // "-" names no file to protect.
    if (options.input && *options.input != "-") engine.protectedFiles.push_back(*options.input);
    for (const auto& file : {options.trace, options.screenshot}) {
        if (file) engine.protectedFiles.push_back(*file);
    }
    return engine;
}

}  // namespace

ExitStatus play(const PlayOptions& options) {
    Session session(protectingOwnFiles(options));
    // The temporary Playback lives until finish has returned, so the window and the trace are
    // still there while the story is terminated.
    return session.finish(Playback(options, session).run());
}

}  // namespace player
