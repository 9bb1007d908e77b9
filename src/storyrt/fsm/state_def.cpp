/*
 * Changes what the entries of a state share: its duration and the order of its actions. States
 * with the very same definition form a ring, which `setDuration` walks. The first entry that sorts
 * a definition notes its list in `SortedLists`, by which other states that hold the list know to
 * change to a sorted plan.
 */
#include "storyrt/fsm/state_def.hpp"

#include <algorithm>

#include "storyrt/foundation/table.hpp"

namespace storyrt {

std::shared_ptr<const StatePlan> StatePlan::sortedByTime() const {
    auto sorted = std::make_shared<StatePlan>(*std::pmr::new_delete_resource());
    const auto byTime = [](auto& actions) {
        // Stable, so actions with equal times keep their written order.
        std::ranges::stable_sort(actions, {}, [](const Action& action) { return sortingTime(action.time); });
    };
    sorted->timedActions.assign(timedActions.begin(), timedActions.end());
    byTime(sorted->timedActions);
    sorted->timedActionTimes.assign(timedActionTimes.begin(), timedActionTimes.end());
    sorted->transitions.assign(transitions.begin(), transitions.end());
    for (const Reaction& reaction : reactions) {
        Reaction& copy = sorted->reactions.emplace_back(reaction.event, sorted->memory);
        copy.actions.assign(reaction.actions.begin(), reaction.actions.end());
        byTime(copy.actions);
        for (const Transition* transition : reaction.transitions) {
            // Must point into the copy's own transitions, which are complete by now; adding more
            // could move them and leave these pointers dangling.
            copy.transitions.push_back(&sorted->transitions[transition->index]);
        }
    }
    sorted->hears = hears;
    sorted->sourceCount = sourceCount;
    sorted->updateSites = updateSites;
    return sorted;
}

void StateDef::setDuration(double seconds) {
    StateDef* state = this;
    do {
        state->duration = seconds;
        // Null ends the walk for a state without a ring.
        state = state->nextAlike_;
    } while (state && state != this);
    if (Table* record = raw.value().table()) record->set("duration", seconds);
}

void StateDef::shareRecordWith(StateDef& other) {
    // Puts `other` right after this state: A to B to A becomes A to C to B to A. `other` must not
    // be in a ring yet, as its link is overwritten.
    other.nextAlike_ = nextAlike_ ? nextAlike_ : this;
    nextAlike_ = &other;
}

void StateDef::sortOnEntry(std::vector<Value> actions) {
    reordering_ = std::make_unique<Reordering>(Reordering{std::move(actions)});
}

void StateDef::followOrder(SortedLists& sorted) {
    Table* list = raw.value()["actions"].table();
    if (reordering_ && !reordering_->replaced) {
        if (raw.value()["sorted"] == false) {
            if (list) {
                int position = 0;
                for (const Value& action : reordering_->actionsByTime) list->set(++position, action);
                sorted.insert(list);
            }
            raw.value().table()->set("sorted", true);
        }
        reordering_.reset();
    } else if (list && sorted.contains(list)) {
        // Holds the old plan before the next line replaces it. With `replaced` set and
        // `mayBeSorted` cleared, `beforeEntry` does not come here again.
        reordering_ = std::make_unique<Reordering>(Reordering{{}, plan});
        plan = plan->sortedByTime();
        mayBeSorted = false;
    }
}

}  // namespace storyrt
