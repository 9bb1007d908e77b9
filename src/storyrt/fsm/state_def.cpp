#include "storyrt/fsm/state_def.hpp"

#include "storyrt/foundation/table.hpp"

namespace storyrt {

void StateDef::setDuration(double seconds) {
    duration = seconds;
    if (Table* record = raw.value().table()) record->set("duration", seconds);
}

}  // namespace storyrt
