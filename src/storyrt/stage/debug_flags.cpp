/*
 * Reads and writes the debug flags by name, through tables that pair each name with a pointer to
 * its member. `read` hands every field of a record to `set`, which searches all three tables,
 * while `isOn` searches only the switches.
 */
#include "storyrt/stage/debug_flags.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace storyrt {
namespace {

template <class T>
struct Field {
    std::string_view name;
    T DebugFlags::*member;
};

// A flag can be set by name only if it has a row in one of these tables, and only those in this
// one are visible to `isOn`.
constexpr Field<bool> switches[] = {
    {"overlay", &DebugFlags::overlay},
    {"info", &DebugFlags::info},
    {"showVariables", &DebugFlags::showVariables},
    {"showBroadcastEvents", &DebugFlags::showBroadcastEvents},
    {"triggers", &DebugFlags::triggers},
    {"triggerNames", &DebugFlags::triggerNames},
    {"camera", &DebugFlags::camera},
    {"audioEmitters", &DebugFlags::audioEmitters},
    {"audioOccluders", &DebugFlags::audioOccluders},
    {"disableCheckpoints", &DebugFlags::disableCheckpoints},
    {"displayTimeCode", &DebugFlags::displayTimeCode},
};
constexpr Field<int> sizes[] = {
    {"fontsize", &DebugFlags::fontsize},
    {"displayTimeCodeTextSize", &DebugFlags::displayTimeCodeTextSize},
    {"displayTimeCodeZeroPadding", &DebugFlags::displayTimeCodeZeroPadding},
};
constexpr Field<Color> colors[] = {
    {"textcolor", &DebugFlags::textcolor},
    {"displayTimeCodeTextColor", &DebugFlags::displayTimeCodeTextColor},
};

constexpr int largestSize = 200;

}  // namespace

void DebugFlags::read(const Definition& record) {
    for (const auto& field : record.fields()) set(field.key(), field);
}

void DebugFlags::set(std::string_view name, const Definition& value) {
    // Fresh defaults, not the current values, so an absent value resets a size or colour.
    const DebugFlags defaults;
    for (const auto& field : switches) {
        if (field.name == name) this->*field.member = value.flag();
    }
    for (const auto& field : sizes) {
        // For `fontsize`, 500 becomes 200, 0 becomes 1, and an absent value gives 14.
        if (field.name == name) this->*field.member = std::clamp(value.integer(defaults.*field.member), 1, largestSize);
    }
    for (const auto& field : colors) {
        if (field.name == name) this->*field.member = value.color(defaults.*field.member);
    }
}

std::optional<bool> DebugFlags::isOn(std::string_view name) const {
    for (const auto& field : switches) {
        if (field.name == name) return this->*field.member;
    }
    return std::nullopt;
}

// Members that are not named here return to their defaults, so a newly added flag is reset without
// a change here. The four time code settings are carried over, and must be named in the order of
// their declaration.
void DebugFlags::switchOff() {
    *this = {.displayTimeCode = displayTimeCode,
             .displayTimeCodeTextSize = displayTimeCodeTextSize,
             .displayTimeCodeTextColor = displayTimeCodeTextColor,
             .displayTimeCodeZeroPadding = displayTimeCodeZeroPadding};
}

std::string debugFont(int size) {
    return fmt::format("common:fonts/arial_default_{}.fnt", size);
}

}  // namespace storyrt
