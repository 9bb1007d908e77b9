#pragma once

namespace storyrt::test {

/// Makes one of the program's next calls of `write`, `fsync` and `rename` fail as on a full disk, while it lives.
class FailingDisk {
public:
    explicit FailingDisk(int callsBeforeFailure);
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    ~FailingDisk();

    bool hasFailed() const { return callsLeft_ < 0; }

    /// Counts a call, and says whether it is the one to fail.
    static bool failsNow();

private:
    int callsLeft_;
};

}  // namespace storyrt::test
