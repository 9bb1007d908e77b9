#include "storyrt/fsm/invocation.hpp"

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

}  // namespace

template <class Outcome>
Invocation<Outcome>::Invocation(Definition entry, const Declarations<Outcome>& declarations, const Scopes& variables,
                                const Log& log) {
    const std::string key = toText(entry.value()[1]);
    auto arguments = readArguments(entry);
    source_ = std::make_unique<Source>(std::move(entry), std::move(arguments));

    if (const auto* declaration = declarations.find(key)) {
        work_ = declaration->bind(Arguments(source_->site), variables);
        return;
    }
    work_ = [&log, warning = unknownKeyWarning(key)](const Call&) {
        log.warning(warning);
        return static_cast<Outcome>(true);
    };
}

template class Invocation<void>;
template class Invocation<bool>;

}  // namespace storyrt
