/*
 * Reads the arguments of a command or condition entry once and prepares the work that its key
 * names. The constructor copies the arguments into an array that the source owns until its
 * destructor runs; `bind` then leaves in `work` either what the declaration prepared or a fallback
 * that warns at its first call.
 */
#include "storyrt/fsm/invocation.hpp"

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "storyrt/foundation/table.hpp"

namespace storyrt {
namespace {

/// An argument that is nil keeps its position, and those after the last that is not nil are left out.
std::span<const Value> readArguments(const Value& entry) {
    const Table* list = entry[2].table();
    if (!list) return {};
    // Counts down from the longest list allowed, so `{a, nil, b}` gives three values with a nil
    // second, while `{a, nil}` gives one.
    auto count = maxArguments;
    while (count > 0 && list->at(count).isNil()) --count;
    if (count == 0) return {};
    Value* arguments = std::allocator<Value>().allocate(count);
    for (std::size_t index = 0; index < count; ++index) new (arguments + index) Value(list->at(index + 1));
    return {arguments, count};
}

/// Stands for a key that is not declared at one place, which is warned of once.
template <class Outcome>
struct Undeclared {
    const Log& log;
    std::string warning;
    mutable bool told = false;

    Outcome operator()(const Call&) const {
        if (!std::exchange(told, true)) log.warning(warning);
        // For a condition this is true; for a command the cast to void drops the value.
        return static_cast<Outcome>(true);
    }
};

}  // namespace

// `place` has to be declared before `site`, whose arguments are read from the entry that `place`
// holds.
CallSource::CallSource(Value entry, const Definition& state, std::string_view rest)
    : place(std::move(entry), state, rest), site(readArguments(place.entry())) {}

CallSource::CallSource(CallSource&& other) noexcept
    : place(std::move(other.place)),
      site(std::move(other.site)),
      work(std::move(other.work)),
      declaration(other.declaration) {}

// Undoes `readArguments`: an empty span had no allocation, and the count handed back must be the
// one allocated.
CallSource::~CallSource() {
    const auto values = site.values();
    if (values.empty()) return;
    auto* arguments = const_cast<Value*>(values.data());
    std::destroy_n(arguments, values.size());
    std::allocator<Value>().deallocate(arguments, values.size());
}

template <class Outcome>
void CallSource::bind(const Declarations<Outcome>& declarations, const Scopes& variables, const Log& log,
                      std::pmr::memory_resource& memory) {
    const std::string key = toText(place.entry()[1]);
    if (const auto* declared = declarations.find(key)) {
        work = declared->bind(Arguments(place, site), variables, memory);
        declaration = declared;
        return;
    }
    constexpr bool isCondition = std::is_same_v<Outcome, bool>;
    Arguments(place, site)
        .warn(isCondition ? "no condition has this name; it holds" : "no command has this name; it is skipped");
    work = BoundWork<Outcome>(Undeclared<Outcome>{log, unknownKeyWarning(key)}, memory);
}

template void CallSource::bind(const Commands&, const Scopes&, const Log&, std::pmr::memory_resource&);
template void CallSource::bind(const Conditions&, const Scopes&, const Log&, std::pmr::memory_resource&);

}  // namespace storyrt
