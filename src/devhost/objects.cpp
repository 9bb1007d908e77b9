/*
 * Frees the memory of expired objects once enough of them are waiting.
 */
#include "devhost/objects.hpp"

namespace devhost {

void Objects::collect() {
    // Of 80 objects, 10 retired ones still wait; an 11th starts the sweep.
    if (retired_ * 8 <= all_.size()) return;
    std::erase_if(all_, [](const auto& object) { return !object->alive(); });
    retired_ = 0;
}

}  // namespace devhost
