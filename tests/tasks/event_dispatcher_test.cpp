/*
 * Tests the hooks, listeners and deferred dispatches of an EventDispatcher that runs on the
 * fixture's scheduler. Callbacks append a letter and the event's data to `notes`, so one string
 * shows which hooks ran, in what order and with what. Where `tick` is compared, its string has a
 * dot at the end of each tick.
 */
#include "storyrt/tasks/event_listener.hpp"
#include "tasks/task_fixture.hpp"

namespace storyrt {
namespace {

struct Dispatcher : test::TaskFixture {
    // A hook noting 'a' that is called with 1 leaves "a1".
    EventDispatcher::Callback noting(char letter) {
        return [this, letter](std::string_view, const Value& data) { notes += letter + toText(data); };
    }

    // Held by pointer so that a test can destroy it from within one of its own callbacks.
    std::unique_ptr<EventDispatcher> dispatcher = std::make_unique<EventDispatcher>(scheduler);
};

TEST_F(Dispatcher, OnlyPersistentHooksAreCalledAgain) {
    EXPECT_EQ(dispatcher->addEventHook("go", noting('a')), 0);
    EXPECT_EQ(dispatcher->addEventHook("go", noting('b'), true), 1);
    dispatcher->dispatchNow("other", 0);
    dispatcher->dispatchNow("go", 1);
    dispatcher->dispatchNow("go", 2);
    // Hook 0 was used up by the first "go", so there is nothing left to remove; the persistent
    // hook 1 is still there.
    EXPECT_FALSE(dispatcher->removeEventHook(0));
    EXPECT_TRUE(dispatcher->removeEventHook(1));
    dispatcher->dispatchNow("go", 3);
    EXPECT_EQ(notes, "a1b1b2");
}

TEST_F(Dispatcher, ACallbackMayChangeTheHooksAndDispatchAgain) {
    // The nested dispatch reaches 'b' with 2 but not this hook, which is already used up. The
    // outer one then finds 'b' spent and passes over 'c', added during its walk, so 'c' first
    // hears the 3.
    dispatcher->addEventHook("go", [&](auto, auto) {
        dispatcher->removeEventHook(1);
        dispatcher->dispatchNow("go", 2);
        dispatcher->addEventHook("go", noting('c'));
    });
    dispatcher->addEventHook("go", noting('?'));
    dispatcher->addEventHook("go", noting('b'));
    dispatcher->dispatchNow("go", 1);
    dispatcher->dispatchNow("go", 3);
    EXPECT_EQ(notes, "b2c3");
}

TEST_F(Dispatcher, AListenerWaitsForADeferredDispatch) {
    scheduler.schedule(0, [&] {
        EventListener(*dispatcher, "go").yield();
        notes += 'a';
    });
    // Due at 0.25, so it runs in the second tick, when the clock shows 0.5; the waiting task goes
    // on in the third.
    dispatcher->dispatch(0.25, "go");
    EXPECT_EQ(tick(4), "..a..");
}

TEST_F(Dispatcher, ListenersAndDeferredDispatchesMayOutliveItOrNot) {
    // The temporary listener takes its hook with it when it ends, so hook 0 is gone on the next
    // line.
    EXPECT_FALSE(EventListener(*dispatcher, "go").poll());
    EXPECT_FALSE(dispatcher->removeEventHook(0));

    // Destroys the dispatcher in the middle of its own dispatch. The second deferred dispatch and
    // `late` then outlive it and must do nothing, without a failed task.
    dispatcher->addEventHook("go", [&](auto, auto) { dispatcher.reset(); });
    const EventListener late(*dispatcher, "go");
    dispatcher->dispatch(0, "go");
    dispatcher->dispatch(0, "go");
    tick();
    EXPECT_FALSE(late.poll());
    EXPECT_EQ(context.failures(), 0);
}

}  // namespace
}  // namespace storyrt
