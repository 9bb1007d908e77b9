#pragma once

#include <optional>

#include "devhost/names.hpp"
#include "storyrt/host/time.hpp"

namespace devhost {

/// Every clock but the calendar moves only in `advance`, so a frame sees one time throughout.
class Time final : public host::Time {
public:
    /// Begins a frame that comes `seconds` after the previous one.
    void advance(double seconds);

    double dt() const override { return dt_; }
    /// Hours, minutes and seconds: "00:01:05".
    std::string string() const override;
    void pause() override;
    void resume() override;
    bool isPaused() const override { return paused_; }
    void step() override;
    double timescale() const override { return scale_; }
    /// Held between 0 and 1000; not-a-number changes nothing.
    void setTimeScale(double scale) override;
    /// Anything but a positive number ends the fixed step.
    void setFixedTimeStep(double milliseconds) override;
    void setErrorCorrectParams(bool enabled, double rate) override;
    void setErrorTime(double milliseconds) override;
    double raw() const override { return clock_ * 1000; }
    double clock() const override { return clock_; }
    std::tm calendar() const override;

    /// The sum of every `dt` so far.
    double storySeconds() const { return storySeconds_; }
    /// How long this frame lasts outside the story: neither paused nor scaled.
    double frameSeconds() const { return frameSeconds_; }
    std::optional<double> fixedTimeStep() const { return fixedMilliseconds_; }
    /// Empty while error correction is off.
    std::optional<double> errorCorrectionRate() const { return correctionRate_; }
    /// The milliseconds that are not yet worked off.
    double errorTime() const { return errorMilliseconds_; }

private:
    double corrected(double seconds);

    double clock_ = 0;
    double frameSeconds_ = 0;
    double storySeconds_ = 0;
    double dt_ = 0;
    double scale_ = 1;
    bool paused_ = false;
    bool stepping_ = false;
    std::optional<double> fixedMilliseconds_;
    std::optional<double> correctionRate_;
    double errorMilliseconds_ = 0;
};

}  // namespace devhost
