#include "storyrt/fsm/invocation.hpp"

#include <type_traits>
#include <unordered_set>

#include "storyrt/foundation/table.hpp"

namespace storyrt {
namespace {

/// An argument that is nil keeps its position.
std::vector<Value> readArguments(const Definition& entry) {
    const Table* list = entry.table() ? entry[2].table() : nullptr;
    if (!list) return {};
    auto count = maxArguments;
    while (count > 0 && list->at(count).isNil()) --count;

    std::vector<Value> arguments;
    for (std::size_t position = 1; position <= count; ++position) arguments.push_back(list->at(position));
    return arguments;
}

/// Stands for a key that is not declared. Places that name the same key may share it, and each is warned of once.
template <class Outcome>
struct Undeclared {
    const Log& log;
    std::string warning;
    mutable std::unordered_set<const CallSite*> told;

    Outcome operator()(const Call& call) const {
        if (told.insert(&call.site()).second) log.warning(warning);
        return static_cast<Outcome>(true);
    }
};

template <class Outcome>
BoundWork<Outcome> bindEntry(CallSite& site, const Declarations<Outcome>& declarations, const Scopes& variables,
                             const Log& log, std::pmr::memory_resource& memory) {
    const std::string key = toText(site.entry.value()[1]);
    if (const auto* declaration = declarations.find(key)) return declaration->bind(Arguments(site), variables, memory);

    constexpr bool isCondition = std::is_same_v<Outcome, bool>;
    Arguments(site).warn(isCondition ? "no condition has this name; it holds"
                                     : "no command has this name; it is skipped");
    return {Undeclared<Outcome>{log, unknownKeyWarning(key), {}}, memory};
}

}  // namespace

CallSource::CallSource(Definition definition)
    : entry(std::move(definition)), arguments(readArguments(entry)), site{entry, arguments} {}

CallSource::CallSource(CallSource&& other) noexcept
    : entry(std::move(other.entry)),
      arguments(std::move(other.arguments)),
      site{entry, arguments, other.site.proxyDepth, std::move(other.site.remembered)} {}

template <class Outcome>
Invocation<Outcome>::Invocation(CallSource& source, std::size_t site, const Declarations<Outcome>& declarations,
                                const Scopes& variables, const Log& log, std::pmr::memory_resource& memory)
    : work_(bindEntry(source.site, declarations, variables, log, memory)), site_(site) {}

template class Invocation<void>;
template class Invocation<bool>;

}  // namespace storyrt
