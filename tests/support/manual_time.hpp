/*
 * Gives tests a clock that reads from plain fields, so time moves just when the test changes them;
 * pausing makes the frame time zero but leaves the process time alone.
 */
#pragma once

#include "storyrt/host/time.hpp"

namespace storyrt::test {

/// A clock that shows what the test sets.
struct ManualTime : host::Time {
    double dt() const override { return paused ? 0 : frameSeconds * scale; }
    std::string string() const override { return {}; }
    void pause() override { paused = true; }
    void resume() override { paused = false; }
    bool isPaused() const override { return paused; }
    void step() override {}
    double timescale() const override { return scale; }
    void setTimeScale(double newScale) override { scale = newScale; }
    // Takes milliseconds and keeps seconds: 250 gives a frame of 0.25.
    void setFixedTimeStep(double milliseconds) override { frameSeconds = milliseconds / 1000; }
    void setErrorCorrectParams(bool, double) override {}
    void setErrorTime(double) override {}
    // The same field as in `clock`, in milliseconds: 1.5 seconds read as 1500.
    double raw() const override { return processSeconds * 1000; }
    double clock() const override { return processSeconds; }
    std::tm calendar() const override { return {}; }

    double frameSeconds = 0.25;
    double processSeconds = 0;
    double scale = 1;
    bool paused = false;
};

}  // namespace storyrt::test
