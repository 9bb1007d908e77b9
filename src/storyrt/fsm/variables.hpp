#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "storyrt/foundation/prefetch.hpp"
#include "storyrt/foundation/value.hpp"
#include "storyrt/fsm/names.hpp"

namespace storyrt {

/// Story variables: the local ones of a machine, or the global ones. A variable that holds nil does not exist.
class Variables {
public:
    /// Where a variable is kept. It stays valid whatever is stored, removed or assigned, and in every copy.
    enum class Slot : std::size_t {};

    Slot slot(std::string_view name) { return static_cast<Slot>(names_->intern(name)); }

    /// The reference holds until another variable is set.
    const Value& get(Slot slot) const {
        const auto index = static_cast<std::size_t>(slot);
        if (index < nearSlots) return near_[index];
        return index - nearSlots < far_.size() ? far_[index - nearSlots] : Value::nil();
    }
    const Value& get(std::string_view name) const;

    void set(Slot slot, Value value) {
        const auto index = static_cast<std::size_t>(slot);
        if (index < nearSlots) {
            near_[index] = std::move(value);
            return;
        }
        if (index - nearSlots >= far_.size()) makeRoom();
        far_[index - nearSlots] = std::move(value);
    }
    void set(std::string_view name, Value value) { set(slot(name), std::move(value)); }

    /// Takes the memory for every slot given out so far, so that no later `set` of one needs any.
    void makeRoom();
    std::size_t slotCount() const { return names_->all().size(); }
    /// The names that have slots, with their numbers. Copies share them.
    const Names& names() const { return *names_; }
    /// Notes in `met` each name that is given a slot from now on, and its slot; null stops it.
    void noteSlotsIn(Names::Met* met) { names_->noteIn(met); }

    /// Those that exist, in name order.
    std::vector<std::pair<std::string, Value>> list() const;

    TablePtr toTable() const;
    /// Replaces every variable with the table's named entries.
    void assign(const Table& table);

    /// Asks memory for the slots that lie in the object itself, without waiting for them.
    [[gnu::always_inline]] void prefetch() const { prefetchBytes(near_.data(), sizeof near_); }

private:
    /// The first slots lie in the object itself, which spares a machine's update a trip to memory of their own.
    static constexpr std::size_t nearSlots = 4;

    std::array<Value, nearSlots> near_;
    std::vector<Value> far_;
    std::shared_ptr<Names> names_ = std::make_shared<Names>();
};

enum class Scope { Local, Global };

/// The two sets of variables that a command or condition sees.
struct Scopes {
    Variables& locals;
    Variables& globals;

    Variables& operator[](Scope scope) const { return scope == Scope::Local ? locals : globals; }
};

}  // namespace storyrt
