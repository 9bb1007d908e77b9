#include "player/json_writer.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "storyrt/foundation/table.hpp"

namespace player {
namespace {

constexpr std::size_t deepestTable = 32;
/// Tables that share their parts can unfold to any size.
constexpr std::size_t longestLineWithTables = std::size_t{1} << 20;

}  // namespace

JsonWriter& JsonWriter::key(std::string_view name) {
    text(name);
    line_ += ": ";
    follows_ = false;
    return *this;
}

void JsonWriter::number(double value) {
    raw(std::isfinite(value) ? fmt::format("{}", value == 0 ? 0 : value) : "null");
}

void JsonWriter::numbers(std::initializer_list<double> values) {
    list([&] {
        for (const double each : values) number(each);
    });
}

void JsonWriter::text(std::string_view value) {
    raw(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonWriter::value(const storyrt::Value& data) {
    if (const auto given = data.boolean()) return raw(*given ? "true" : "false");
    if (const auto given = data.number()) return number(*given);
    if (const auto given = data.text()) return text(*given);
    const storyrt::Table* entries = data.table();
    if (!entries || openTables_.size() >= deepestTable || line_.size() > longestLineWithTables ||
        std::find(openTables_.begin(), openTables_.end(), entries) != openTables_.end()) {
        return raw("null");
    }
    openTables_.push_back(entries);
    table(*entries);
    openTables_.pop_back();
}

void JsonWriter::raw(std::string_view token) {
    line_.append(follows_ ? ", " : "").append(token);
    follows_ = true;
}

void JsonWriter::table(const storyrt::Table& entries) {
    if (entries.keyed().empty() && !entries.empty()) {
        return list([&] {
            for (const storyrt::Value& item : entries.items()) value(item);
        });
    }
    object([&] {
        std::size_t position = 0;
        for (const storyrt::Value& item : entries.items()) key(std::to_string(++position)).value(item);
        for (const auto& [name, item] : entries.keyed()) key(toText(name)).value(item);
    });
}

}  // namespace player
