#include "storyrt/legacy/fsm.hpp"

#include <utility>

namespace storyrt::legacy {

FSM::FSM(TaskContext& tasks, StateTable statetable, std::string name, host::Analytics* analytics)
    : tasks_(tasks), statetable_(std::move(statetable)), name_(std::move(name)), analytics_(analytics) {}

void FSM::update() {
    if (std::exchange(updating_, true)) return;
    struct Done {
        bool& updating;
        ~Done() { updating = false; }
    } done{updating_};

    if (const auto wanted = pendingState_ ? statetable_.find(*pendingState_) : statetable_.end();
        wanted != statetable_.end()) {
        onTransition(std::make_unique<FSMState>(*this, wanted->first, wanted->second));
        // Only now, so that a state that has been left cannot ask for another change.
        pendingState_.reset();
    }
    if (currstate_) currstate_->onUpdate();
}

void FSM::raiseEvent(std::string_view eventid, const Value& eventdata) {
    if (currstate_) currstate_->dispatcher().dispatchNow(eventid, eventdata);
}

void FSM::onTransition(std::unique_ptr<FSMState> next) {
    if (currstate_) currstate_->onEnd();
    next->onBegin();
    prevstate_ = std::exchange(currstate_, std::move(next));
    // One more update lets the old state's tasks notice "end".
    if (prevstate_) prevstate_->onUpdate();
}

}  // namespace storyrt::legacy
