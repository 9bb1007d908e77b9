#pragma once

#include <utility>
#include <vector>

namespace devhost {

/// Appends to a record of what happened. The oldest entries give way, so that long runs do not grow.
template <class T>
void remember(std::vector<T>& history, T entry) {
    constexpr int kept = 1000;
    if (history.size() >= 2 * kept) history.erase(history.begin(), history.end() - kept);
    history.push_back(std::move(entry));
}

}  // namespace devhost
