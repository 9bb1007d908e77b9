#pragma once

#include <ctime>
#include <string>

namespace storyrt::host {

/// The story clock, which stands still while paused and follows the time scale, and the clocks beside it.
class Time {
public:
    virtual ~Time() = default;

    /// Seconds of story time since the previous frame.
    virtual double dt() const = 0;
    /// The story time so far, as a text for people.
    virtual std::string string() const = 0;

    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual bool isPaused() const = 0;
    /// Lets one frame of story time pass, and then stands still.
    virtual void step() = 0;

    virtual double timescale() const = 0;
    virtual void setTimeScale(double scale) = 0;
    /// Makes every frame last exactly this long.
    virtual void setFixedTimeStep(double milliseconds) = 0;

    /// Whether the story clock works off the error given to `setErrorTime`, and how large a share of it in a frame.
    virtual void setErrorCorrectParams(bool enabled, double rate) = 0;
    /// How far the audio is ahead of the story.
    virtual void setErrorTime(double milliseconds) = 0;

    /// A stamp in milliseconds of a clock that neither pauses nor scales.
    virtual double raw() const = 0;
    /// The process clock, in seconds from any origin. It runs while the story clock is paused.
    virtual double clock() const = 0;
    /// The local date and time.
    virtual std::tm calendar() const = 0;
};

}  // namespace storyrt::host
