#include "storyrt/fsm/content_key.hpp"

#include <cstring>

#include "storyrt/foundation/table.hpp"

namespace storyrt {
namespace {

// Far beyond what states are written with; content that passes them is read as it is, unshared.
constexpr std::size_t maxDepth = 32;
constexpr std::size_t maxValues = 512;
constexpr std::size_t maxLength = 4096;

class KeyWriter {
public:
    bool write(const Value& value, std::size_t depth) {
        if (depth > maxDepth || ++values_ > maxValues || key.size() > maxLength) return false;
        switch (value.kind()) {
            case Value::Kind::Nil: put('n'); return true;
            case Value::Kind::Boolean: put(value.present() ? 't' : 'f'); return true;
            case Value::Kind::Number:
                put('d');
                put(*value.number());
                return true;
            case Value::Kind::Text: return writeText(*value.text());
            case Value::Kind::Table: return writeTable(*value.table(), depth);
        }
        return false;
    }

    std::string key;

private:
    bool writeText(const std::string& text) {
        if (text.size() > maxLength) return false;
        put('s');
        put(text.size());
        key.append(text);
        return true;
    }

    bool writeTable(const Table& table, std::size_t depth) {
        put('{');
        put(table.items().size());
        for (const Value& item : table.items()) {
            if (!write(item, depth + 1)) return false;
        }
        put(table.keyed().size());
        for (const auto& [name, item] : table.keyed()) {
            if (!write(name, depth + 1) || !write(item, depth + 1)) return false;
        }
        put('}');
        return true;
    }

    void put(char tag) { key.push_back(tag); }
    /// Its bytes as they lie in memory.
    template <class Scalar>
    void put(Scalar scalar) {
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
    return std::move(writer.key);
}

}  // namespace storyrt
