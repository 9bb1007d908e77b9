/*
 * Replaces the program's global allocation functions with ones built on malloc and free that
 * refuse large blocks while a flag is set. The tests set the flag through a scope guard around one
 * phase of a story's life, loading or initializing, and check that the failure names the step it
 * happened in. Small blocks are still served meanwhile, so the error itself can be built and
 * reported. Where the address sanitizer is on, nothing is replaced and the tests are skipped.
 */
#include <atomic>
#include <cstdlib>
#include <new>

#include <gmock/gmock.h>

#include "support/test_story.hpp"

namespace {

/// While it is set, every large block is refused, as by a system that has run out of memory.
std::atomic<bool> refuseLargeBlocks{false};

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps `operator new` to itself.
constexpr bool canRefuse = false;
#else
constexpr bool canRefuse = true;
// That is 262144 bytes; a block of exactly this size is already refused.
constexpr std::size_t largeBlock = 256 << 10;

void* allocate(std::size_t size) {
    // Relaxed order is enough, since the flag stands alone and publishes no other data.
    if (size >= largeBlock && refuseLargeBlocks.load(std::memory_order_relaxed)) throw std::bad_alloc();
    // malloc may return null for zero bytes, which operator new must not do, so an empty request
    // takes one byte.
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
#endif

}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
// The forms of new and delete are replaced together, because a block from malloc must go back
// through free.
void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
#endif

namespace storyrt {
namespace {

using test::StoryOptions;
using test::TestStory;

// Clears the flag on leaving the scope, also when an exception does so. It sets false rather than
// the earlier value, so guards must not be nested.
struct RefusingLargeBlocks {
    RefusingLargeBlocks() { refuseLargeBlocks = true; }
    ~RefusingLargeBlocks() { refuseLargeBlocks = false; }
};

class OutOfMemory : public testing::Test {
protected:
    void SetUp() override {
        if (!canRefuse) GTEST_SKIP() << "the address sanitizer keeps operator new to itself";
    }
};

TEST_F(OutOfMemory, ReadingTheDefinitionsSaysWhatItWasReading) {
    std::string message;
    try {
        // Unwinding destroys the guard before the handler runs, so the message is copied with
        // memory available again. If nothing is thrown, the message stays empty and the comparison
        // fails.
        const RefusingLargeBlocks refusing;
        TestStory test("local list = {} for i = 1, 100000 do list[i] = i end def.big = list",
                       {.until = StoryOptions::Until::Loaded});
    } catch (const std::runtime_error& error) {
        message = error.what();
    }
    EXPECT_EQ(message, "test: reading what the modules left in their globals: there is not enough memory");
}

TEST_F(OutOfMemory, StartingTheStorySaysWhichStepFailed) {
    // The 20000 machines are loaded before the refusal begins, so only the initialization runs
    // short.
    TestStory test(R"(for i = 1, 20000 do machine("M" .. i, {start = {}}) end)",
                   {.until = StoryOptions::Until::Loaded});
    {
        const RefusingLargeBlocks refusing;
        EXPECT_THROW(test.initialize(), std::runtime_error);
    }
    EXPECT_THAT(test.log.errors, testing::Contains("onInitialize: setting up the scene, the sound and the state "
                                                   "machines: there is not enough memory for the story"));
}

}  // namespace
}  // namespace storyrt
