#include "storyrt/host/constants.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "storyrt/foundation/table.hpp"

namespace storyrt::host {
namespace {

/// Reads the text of an enumerator list, "A, B = 4, C", as the compiler does.
void appendMembers(std::vector<Constant>& table, std::string_view members) {
    int value = 0;
    while (!members.empty()) {
        const auto member = members.substr(0, members.find(','));
        if (const auto equals = member.find('='); equals != std::string_view::npos) {
            value = std::stoi(std::string(member.substr(equals + 1)));
        }
        table.push_back({member.substr(0, member.find(' ')), value++});
        members.remove_prefix(std::min(members.size(), member.size() + std::string_view(", ").size()));
    }
}

}  // namespace

#define STORYRT_TEXT(...) #__VA_ARGS__
#define STORYRT_FAMILY(Name, ...) appendMembers(table, STORYRT_TEXT(__VA_ARGS__));

std::span<const Constant> constants() {
    static const auto all = [] {
        std::vector<Constant> table;
#include "storyrt/host/constants/families.inc"
        return table;
    }();
    return all;
}

std::span<const Constant> alignments() {
    static const auto all = [] {
        std::vector<Constant> table;
        STORYRT_FAMILY(Align, STORYRT_ALIGNMENTS)
        return table;
    }();
    return all;
}

std::optional<int> findConstant(std::string_view name) {
    for (const auto& constant : constants()) {
        if (constant.name == name) return constant.value;
    }
    return std::nullopt;
}

Value PostInputBinding(Value type, Value arg0, Value arg1) {
    return Table::record({{"type", std::move(type)}, {"arg0", std::move(arg0)}, {"arg1", std::move(arg1)}});
}

}  // namespace storyrt::host
