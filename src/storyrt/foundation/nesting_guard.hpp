#pragma once

#include <string_view>

#include "storyrt/foundation/log.hpp"

namespace storyrt {

/// Stops work that content nests without end.
///
/// Work that goes too deep, or too wide below one outermost level, logs one error. From then on every level is refused
/// until the outermost has ended, so that the recursion ends promptly even where each level fans out.
class NestingGuard {
public:
    /// One level of the work, for as long as it lives. False when the work must not be done.
    class [[nodiscard]] Level {
    public:
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
        ~Level() {
            if (guard_) guard_->leave();
        }

        explicit operator bool() const { return guard_ != nullptr; }

    private:
        friend NestingGuard;
        explicit Level(NestingGuard* guard) : guard_(guard) {}

        NestingGuard* guard_;
    };

    /// `what` names the work in the error, in the plural, and must outlive the guard.
    NestingGuard(const Log& log, std::string_view what, int maxDepth = 32, int maxLevels = 100'000)
        : log_(log), what_(what), maxDepth_(maxDepth), maxLevels_(maxLevels) {}

    Level enter() {
        if (!tripped_ && (depth_ == maxDepth_ || levels_ == maxLevels_)) trip();
        if (tripped_) return Level(nullptr);
        ++depth_;
        ++levels_;
        return Level(this);
    }

    /// Whether levels are being refused.
    bool tripped() const { return tripped_; }

private:
    void trip();
    void leave() {
        if (--depth_ > 0) return;
        levels_ = 0;
        tripped_ = false;
    }

    const Log& log_;
    std::string_view what_;
    int maxDepth_;
    int maxLevels_;
    int depth_ = 0;
    int levels_ = 0;
    bool tripped_ = false;
};

}  // namespace storyrt
