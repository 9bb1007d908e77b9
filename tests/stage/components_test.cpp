/*
 * Follows an object's components through a probe that writes its hooks to a journal and can
 * misbehave on request. The tests give one object, "it", a component list in Lua text. The order
 * of the journal's entries then shows which components were driven, and whether one's trouble
 * reached the others.
 */
#include <gmock/gmock.h>

#include "devhost/scene/node.hpp"
#include "storyrt/foundation/table.hpp"
#include "support/test_story.hpp"

namespace storyrt::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

/// Notes each hook under its `tag`, and then does what its definition says for that hook.
class Probe final : public Component {
public:
    Probe(const ComponentContext& context, Journal& journal) : Component(context), journal_(journal) {}

    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onLateUpdate() override { note("late"); }
    void onDestroy() override { note("destroy"); }
    bool onEvent(const Table& event) override { return note("from_" + toText(event.field("sender"))), true; }

private:
    // The entry is written before the deed, so a hook that throws or destroys its object still
    // shows. The hook's name is also the key of its deed: update = "vanish" destroys the object
    // from onUpdate.
    void note(const std::string& hook) {
        journal_.push_back(def()["tag"].text("") + " " + hook);
        const auto deed = def()[hook].text("");
        if (deed == "sleep") active = false;
        if (deed == "vanish") stage().destroy(object().name());
        if (deed == "throw") throw std::runtime_error("broken");
    }

    Journal& journal_;
};

struct Components : testing::Test {
    Handle<StoryObject> carrying(const std::string& components) {
        test.emplace("def.actors.it = {type = 'Transform', components = {" + components + "}}");
        // The type must be known before the object is created from a definition that names it.
        test->story.componentTypes().add<Probe>("Probe", journal);
        return test->story.findOrCreate("it");
    }

    // Declared before the story and so destroyed after it, because the probes hold a reference to
    // it.
    Journal journal;
    std::optional<TestStory> test;
};

TEST_F(Components, ActiveOnesAreDrivenThroughOneNativeComponent) {
    const auto object =
        carrying(R"({type = "Probe", tag = "replaced"}, {type = "Probe", tag = "a"}, {type = "Spinner", name = "n"},
                                    {type = "Probe", name = "b", tag = "b", start = "sleep"}, {type = "Probe", name = "c", tag = "c"})");
    EXPECT_THAT(devhost::Node::of(*object->node()).components(), ElementsAre("LComponent", "Spinner"));
    EXPECT_FALSE(object->components().findComponentByType("Spinner"));

    const auto late = object->components().find("c");
    late->active = false;
    test->frames();
    // Each start comes right before that component's own update, not in a round of its own. b
    // falls asleep in its start and gets no more hooks; c was switched off before the first frame.
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("a start", "a update", "b start", "a late"));

    late->active = true;
    test->frames();
    // c is updated without a start: the one it missed is not made up for.
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("a update", "c update", "a late", "c late"));

    Table event;
    EXPECT_TRUE(test->story.maincamera()->components().sendEvent(*object, event));
    test->story.destroy("it");
    // a answers true, and the event goes no further to c. The sleeping b is not told of the
    // destruction.
    EXPECT_THAT(journal, ElementsAre("a from_MainCamera", "a destroy", "c destroy"));
    EXPECT_FALSE(late);
}

TEST_F(Components, ATypeThatNobodyHasIsNamedOnce) {
    const auto object = carrying(R"({type = "Probe"}, {type = "KxMotionController"}, {type = "Spinner", name = "n"})");
    // The index counts from 1, as in Lua. KxMotionController draws no warning, because the engine
    // knows it.
    EXPECT_THAT(test->log.warnings,
                ElementsAre("def.actors.it.components[3].type: no component of the runtime or the engine is called "
                            "\"Spinner\""));
    EXPECT_THAT(devhost::Node::of(*object->node()).components(),
                ElementsAre("LComponent", "KxMotionController", "Spinner"));
}

TEST_F(Components, OneMayDestroyItsOwnObject) {
    const auto object = carrying(R"({type = "Probe", name = "a", tag = "a", update = "vanish", destroy = "vanish"},
                                    {type = "Probe", name = "b", tag = "b"})");
    test->frames(2);
    // The object goes in a's update, before b has started, yet b still gets its destroy. The
    // second request, made from a's destroy hook, changes nothing.
    EXPECT_THAT(journal, ElementsAre("a start", "a update", "a destroy", "b destroy"));
    EXPECT_FALSE(object);
    EXPECT_THAT(test->log.errors, IsEmpty());
}

TEST_F(Components, AnErrorInAHookDoesNotReachTheEngine) {
    carrying(R"({type = "Probe", name = "a", tag = "a", late = "throw"}, {type = "Probe", name = "b", tag = "b"})");
    test->frames();
    EXPECT_EQ(journal.back(), "b late");
    EXPECT_THAT(test->log.errors, ElementsAre(HasSubstr("def.actors.it.components[1]: broken")));
    EXPECT_TRUE(test->runtime.failed());
}

}  // namespace
}  // namespace storyrt::test
