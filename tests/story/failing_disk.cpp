/*
 * Routes write, fsync and rename through one shared countdown, so that a number picks a single
 * step of a whole save to fail with ENOSPC. The other calls reach the real functions. One
 * FailingDisk can be current at a time.
 */
#include "story/failing_disk.hpp"

#include <cerrno>

#include <sys/types.h>

namespace storyrt::test {
namespace {

FailingDisk* current = nullptr;

}  // namespace

FailingDisk::FailingDisk(int callsBeforeFailure) : callsLeft_(callsBeforeFailure) {
    current = this;
}

FailingDisk::~FailingDisk() {
    current = nullptr;
}

bool FailingDisk::failsNow() {
    // A count of 2 passes two calls and fails the third, which leaves -1. Later calls go further
    // below zero and pass.
    if (!current || current->callsLeft_-- != 0) return false;
    errno = ENOSPC;
    return true;
}

}  // namespace storyrt::test

// The linker's --wrap sends the program's calls here.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);

ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    return storyrt::test::FailingDisk::failsNow() ? -1 : __real_write(file, bytes, count);
}

int __wrap_fsync(int file) {
    return storyrt::test::FailingDisk::failsNow() ? -1 : __real_fsync(file);
}

int __wrap_rename(const char* from, const char* to) {
    return storyrt::test::FailingDisk::failsNow() ? -1 : __real_rename(from, to);
}
}
// NOLINTEND(bugprone-reserved-identifier)
