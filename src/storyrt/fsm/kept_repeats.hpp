#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "storyrt/tasks/task.hpp"

namespace storyrt {

struct Action;

/// Of a periodic action, from its first turn on.
struct RepeatWindow {
    double end;  ///< In total time.
    bool once;
};

/// The periodic actions of a state whose commands never wait, kept as a due time each until the state needs a
/// scheduler: a tick then compares one number, and a turn takes neither a task nor memory. They take their ids and
/// their order by the rules of a scheduler's tasks, so that they become its tasks, unchanged, once it is made.
class KeptRepeats {
public:
    /// A state seldom runs more at once; for another one it makes its scheduler.
    static constexpr std::size_t capacity = 2;

    struct Repeat {
        double time = 0;  ///< When it is due, on the scheduler's clock.
        TaskId id = noTask;
        const Action* action = nullptr;
        std::optional<RepeatWindow> window;
    };

    bool full() const { return count_ == capacity; }
    std::size_t size() const { return count_; }
    /// The ids given so far, which a scheduler made later goes on from.
    TaskId idsGiven() const { return idsGiven_; }
    bool anyDueBefore(double now) const { return nextDue_ < now; }

    void add(double time, const Action& action) {
        repeats_[count_++] = {.time = time, .id = ++idsGiven_, .action = &action, .window = std::nullopt};
        sorted_ = false;
        nextDue_ = std::min(nextDue_, time);
    }

    /// Gives each repeat that was due before `now` a turn, in the order of a scheduler's walk over its tasks: by due
    /// time and id as of the latest one added. `turn` gives the seconds to the repeat's next turn, or nothing once it
    /// has ended.
    template <class Turn>
    void run(double now, Turn turn) {
        if (!sorted_) sort();
        // A turn that clears the list ends the run.
        for (std::size_t position = 0; position < count_; ++position) {
            Repeat& repeat = repeats_[position];
            if (!(repeat.time < now)) continue;
            if (const std::optional<double> seconds = turn(repeat)) {
                repeat.time += *seconds;
            } else {
                repeat.id = noTask;
            }
        }
        const std::span<Repeat> held = all();
        const auto end = std::remove_if(held.begin(), held.end(), [](const Repeat& one) { return one.id == noTask; });
        count_ = static_cast<std::uint8_t>(end - held.begin());
        nextDue_ = std::numeric_limits<double>::infinity();
        for (const Repeat& repeat : all()) nextDue_ = std::min(nextDue_, repeat.time);
    }

    /// Empties it, and gives what it held in its order.
    std::vector<Repeat> takeAll() {
        std::vector<Repeat> taken(repeats_.begin(), repeats_.begin() + count_);
        clear();
        return taken;
    }
    void clear() {
        count_ = 0;
        nextDue_ = std::numeric_limits<double>::infinity();
    }

private:
    std::span<Repeat> all() { return {repeats_.data(), count_}; }
    /// A due time that is not a number never comes.
    void sort() {
        const auto rank = [](const Repeat& repeat) {
            return std::pair(std::isnan(repeat.time) ? std::numeric_limits<double>::infinity() : repeat.time,
                             repeat.id);
        };
        const std::span<Repeat> held = all();
        std::sort(held.begin(), held.end(), [&](const Repeat& a, const Repeat& b) { return rank(a) < rank(b); });
        sorted_ = true;
    }

    /// First, with the count: what every tick reads.
    double nextDue_ = std::numeric_limits<double>::infinity();
    std::uint8_t count_ = 0;
    bool sorted_ = true;
    TaskId idsGiven_ = noTask;
    std::array<Repeat, capacity> repeats_;
};

}  // namespace storyrt
