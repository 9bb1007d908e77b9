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
            case Value::Kind::Nil: return put('n');
            case Value::Kind::Boolean: return put(value.present() ? 't' : 'f');
            case Value::Kind::Number: return put('d') && put(*value.number());
            case Value::Kind::Text:
                if (value.text()->size() > maxLength) return false;
                return put('s') && put(value.text()->size()) && put(*value.text());
            case Value::Kind::Table: return writeTable(*value.table(), depth);
        }
        return false;
    }

    std::string key;

private:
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
        return put('}');
    }

    bool put(char tag) {
        key.push_back(tag);
        return true;
    }
    template <class Scalar>
    bool put(Scalar scalar) {
        char bytes[sizeof scalar];
        std::memcpy(bytes, &scalar, sizeof scalar);
        key.append(bytes, sizeof scalar);
        return true;
    }
    bool put(const std::string& text) {
        key.append(text);
        return true;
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
