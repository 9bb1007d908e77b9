/*
 * Writes content as a string of bytes, so that separate tables with the same content can be
 * recognised by comparing keys. `KeyWriter` walks the value depth first, putting a tag before each
 * piece. For a state's plan, `placeOf` follows the walk alongside, to find the arguments of calls,
 * which are keyed by their weight alone. Content beyond the bounds gives no key.
 */
#include "storyrt/fsm/content_key.hpp"

#include <cstring>

#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/weight.hpp"
#include "storyrt/fsm/call.hpp"

namespace storyrt {
namespace {

// Far beyond what states are written with; content that passes them is read as it is, unshared.
constexpr std::size_t maxDepth = 32;
constexpr std::size_t maxValues = 512;
constexpr std::size_t maxLength = 4096;

/// Where a value stands in a state's definition: only the arguments of calls are keyed otherwise.
enum class Place { Other, State, Holders, Holder, Calls, Call, Arguments };

/// The place of the entry `key` of a table at `place`.
Place placeOf(Place place, const Value& key) {
    // Empty for a position, so each case tests `name` before reading it. One path to the
    // arguments: "actions" leads from `State` to `Holders`, 1 to `Holder`, "commands" to `Calls`,
    // 1 to `Call`, and 2 to `Arguments`.
    const auto name = key.text();
    switch (place) {
        case Place::State:
            return name && (*name == "actions" || *name == "transitions") ? Place::Holders : Place::Other;
        case Place::Holders: return key.number() ? Place::Holder : Place::Other;
        case Place::Holder:
            if (name && (*name == "command" || *name == "condition")) return Place::Call;
            return name && (*name == "commands" || *name == "conditions") ? Place::Calls : Place::Other;
        case Place::Calls: return key.number() ? Place::Call : Place::Other;
        // A call is a list with its key at 1 and its arguments at 2. The key stays `Other`, and so
        // is written in full.
        case Place::Call: return key == Value(2) ? Place::Arguments : Place::Other;
        default: return Place::Other;
    }
}

class KeyWriter {
public:
    bool write(const Value& value, std::size_t depth, Place place = Place::Other) {
        // Checked before each value, names of entries included. These bounds also end the walk of
        // a table that holds itself. A shared table counts again wherever it stands.
        if (depth > maxDepth || ++values_ > maxValues || key.size() > maxLength) return false;
        switch (value.kind()) {
            case Value::Kind::Nil: put('n'); return true;
            case Value::Kind::Boolean: put(value.present() ? 't' : 'f'); return true;
            case Value::Kind::Number:
                put('d');
                put(*value.number());
                return true;
            case Value::Kind::Text: return writeText(*value.text());
            case Value::Kind::Table:
                return place == Place::Arguments ? writeArguments(*value.table())
                                                 : writeTable(*value.table(), depth, place);
        }
        return false;
    }

    std::string key;

private:
    // The size goes before the characters, so that neighbours cannot run together: "ab", "c" and
    // "a", "bc" would otherwise differ only by where a tag falls, and a text may contain the tag's
    // letter itself.
    bool writeText(std::string_view text) {
        if (text.size() > maxLength) return false;
        put('s');
        put(text.size());
        key.append(text);
        return true;
    }

    // Both counts are written before their entries, which marks where the list ends and the named
    // entries begin. A refusal further down passes straight up and leaves the key unfinished, so
    // the callers drop it.
    bool writeTable(const Table& table, std::size_t depth, Place place) {
        put('{');
        put(table.items().size());
        for (std::size_t position = 1; position <= table.items().size(); ++position) {
            const Value& item = table.items()[position - 1];
            if (!write(item, depth + 1, placeOf(place, Value(static_cast<double>(position))))) return false;
        }
        put(table.keyed().size());
        for (const auto& [name, item] : table.keyed()) {
            if (!write(name, depth + 1) || !write(item, depth + 1, placeOf(place, name))) return false;
        }
        put('}');
        return true;
    }

    /// Of a call's arguments, a plan takes only what copying their texts costs: see `StateReader`'s steps of a call.
    bool writeArguments(const Table& arguments) {
        // Calls whose arguments differ only in numbers or short texts get the same sum, 0, and
        // thus the same key; a text of 300 bytes adds 2. What is built from a plan key must
        // therefore not depend on the arguments themselves.
        std::size_t sum = 0;
        for (std::size_t position = 1; position <= maxArguments; ++position) sum += textWeight(arguments.at(position));
        put('a');
        put(sum);
        return true;
    }

    void put(char tag) { key.push_back(tag); }
    /// Its bytes as they lie in memory.
    template <class Scalar>
    void put(Scalar scalar) {
        // Numbers are told apart by their bytes, not by `==`: 0 and -0 give different keys. The
        // byte order is the machine's own.
        char bytes[sizeof scalar];
        std::memcpy(bytes, &scalar, sizeof scalar);
        key.append(bytes, sizeof scalar);
    }

    std::size_t values_ = 0;
};

}  // namespace

std::optional<std::string> contentKey(const Value& value) {
    KeyWriter writer;
    if (!writer.write(value, 0)) return std::nullopt;
    // A member is not moved by a plain return, so the move spares a copy of the key.
    return std::move(writer.key);
}

// Starts at `Place::State`, so `state` must be the definition of a state itself; from a table
// around it, the arguments would not be found and would be written in full.
std::optional<std::string> planKey(const Value& state) {
    KeyWriter writer;
    if (!writer.write(state, 0, Place::State)) return std::nullopt;
    return std::move(writer.key);
}

}  // namespace storyrt
